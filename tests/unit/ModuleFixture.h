// A fully started module (every dictionary loaded from the test pack next to
// the test program), as the library builds it when a host loads it.

#ifndef LEXO_TESTS_UNIT_MODULE_FIXTURE_H_
#define LEXO_TESTS_UNIT_MODULE_FIXTURE_H_

#include <gtest/gtest.h>

#include "frame/Module.h"

class ModuleTest : public testing::Test {
 protected:
  lexo::frame::CLexoModule module;
  lexo::data::CDataManager& data = module.m_data;
  lexo::labels::CLabelManager& labels = module.m_labels;
  lexo::translate::CRegistry& registry = module.m_translate;
};

#endif  // LEXO_TESTS_UNIT_MODULE_FIXTURE_H_
