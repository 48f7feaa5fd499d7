// A fully started module (every dictionary loaded from the test pack next to
// the test program), as the library builds it when a host loads it.

#ifndef LEXO_TESTS_UNIT_MODULE_FIXTURE_H_
#define LEXO_TESTS_UNIT_MODULE_FIXTURE_H_

#include <gtest/gtest.h>

#include "frame/Module.h"

class ModuleTest : public testing::Test {
 protected:
  _Lexo::CLexoModule module;
  _Donnees::CDataManager& data = module.m_data;
  _Donnees::CEnumInfosManager& labels = module.m_labels;
  _Translate::CTranslateManager& registry = module.m_translate;
};

#endif  // LEXO_TESTS_UNIT_MODULE_FIXTURE_H_
