// The Signal K tables against the catalogue and the labels, and the lookups
// with arguments that must find nothing. Both directions of the mapping are
// checked through the host interface (tests/host/), the paths against the
// Signal K specification itself (tests/signalk/).

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "dict/signalk/SignalKMap.h"
#include "lexo/Lexo.h"
#include "tables/Catalogue.h"
#include "tables/SignalKPaths.h"
#include "unit/ModuleFixture.h"

namespace {

namespace tables = lexo::tables;
namespace signalk = lexo::signalk;

// Dot-separated names, as Signal K writes paths; * only as a whole segment.
void ExpectPathForm(const std::string& path) {
  EXPECT_EQ(path.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789.*"),
            std::string::npos)
      << path;
  EXPECT_TRUE(path.front() != '.' && path.back() != '.' && path.find("..") == std::string::npos) << path;
  const std::string dotted = "." + path + ".";
  for (size_t star = dotted.find('*'); star != std::string::npos; star = dotted.find('*', star + 1)) {
    EXPECT_TRUE(dotted[star - 1] == '.' && dotted[star + 1] == '.') << path;
  }
}

TEST(SignalKPaths, OneRowPerCatalogueKindAndOneKindPerPath) {
  // Each path read names one kind; only another vessel's value may share the
  // own vessel's path (the name), in its own context.
  std::set<std::string> paths;
  auto row = tables::SignalKPathsBegin();
  for (auto kind = tables::CatalogueBegin(); kind != tables::CatalogueEnd(); ++kind, ++row) {
    ASSERT_NE(row, tables::SignalKPathsEnd());
    EXPECT_EQ(row->kind, kind->kind);
    const std::string path = row->path;
    const std::string magnetic = row->magnetic;
    if (path.empty()) {
      EXPECT_EQ(magnetic, "") << row->kind;
      EXPECT_EQ(row->shape, tables::kSignalKLeaf) << row->kind;
      continue;
    }
    ExpectPathForm(path);
    const bool target = (row->shape & tables::kSignalKTarget) != 0;
    EXPECT_TRUE(paths.insert(target ? "target " + path : path).second) << "two kinds share " << path;
    if (!magnetic.empty()) {
      ExpectPathForm(magnetic);
      EXPECT_TRUE(paths.insert(magnetic).second) << "two kinds share " << magnetic;
    }
    if ((row->shape & tables::kSignalKMember) != 0) {
      EXPECT_NE(path.find('.'), std::string::npos) << path;
    }
  }
  EXPECT_EQ(row, tables::SignalKPathsEnd());
  for (auto alias = tables::SignalKAliasesBegin(); alias != tables::SignalKAliasesEnd(); ++alias) {
    ExpectPathForm(alias->path);
    EXPECT_TRUE(paths.insert(alias->path).second) << "an alias is a path already: " << alias->path;
    EXPECT_STRNE(signalk::PathOfKind(alias->kind), "") << alias->path;
  }
}

TEST(SignalKPaths, PathsThatFindNothing) {
  const std::string sog = signalk::PathOfKind(3);
  ASSERT_EQ(sog, "navigation.speedOverGround");
  std::string invalid = sog;
  invalid[3] = static_cast<char>(0xC3);  // a lead byte without its continuation
  const std::string near[] = {"",
                              "navigation",
                              "navigation.",
                              sog + ".",
                              "." + sog,
                              " " + sog,
                              "Navigation.speedOverGround",
                              "navigation.speedoverground",
                              "vessels.self." + sog,
                              "navigation/speedOverGround",
                              std::string(sog.c_str(), sog.size() + 1),
                              invalid,
                              std::string(1 << 20, 'n'),
                              sog + std::string((1 << 20) - sog.size(), 'x')};
  for (const std::string& path : near) EXPECT_EQ(signalk::KindOfPath(path), DataTypeEnd) << path.substr(0, 40);
  for (int kind : {0, 7, 38, 145, -1, DataTypeEnd}) EXPECT_STREQ(signalk::PathOfKind(kind), "") << kind;
}

TEST_F(ModuleTest, SignalKEnumerationsNameLabelledCodes) {
  std::set<std::pair<int, std::string>> values;
  for (auto row = tables::SignalKEnumsBegin(); row != tables::SignalKEnumsEnd(); ++row) {
    EXPECT_EQ(data.GetGroup(row->kind), tables::kGroupLabelled) << row->kind;
    EXPECT_STRNE(signalk::PathOfKind(row->kind), "") << row->kind;
    EXPECT_NE(labels.GetEnumShortName(row->kind, row->code), "") << row->kind << " " << row->code;
    EXPECT_TRUE(values.insert({row->kind, row->value}).second) << row->value;
    EXPECT_STREQ(signalk::EnumValueOfCode(row->kind, row->code), row->value);
    EXPECT_EQ(signalk::CodeOfEnumValue(row->kind, row->value), row->code);
  }
  // The values read besides: of labelled codes, none a value written too.
  for (auto row = tables::SignalKEnumAliasesBegin(); row != tables::SignalKEnumAliasesEnd(); ++row) {
    EXPECT_NE(labels.GetEnumShortName(row->kind, row->code), "") << row->kind << " " << row->code;
    EXPECT_TRUE(values.insert({row->kind, row->value}).second) << row->value;
    EXPECT_EQ(signalk::CodeOfEnumValue(row->kind, row->value), row->code);
  }
  EXPECT_STREQ(signalk::EnumValueOfCode(110, 9), "");  // defined on neither side
  EXPECT_STREQ(signalk::EnumValueOfCode(3, 0), "");
  for (const char* value : {"", "Motoring", "motoring ", "no GPS"}) {
    EXPECT_EQ(signalk::CodeOfEnumValue(110, value), EnumValueNone) << value;
  }
  EXPECT_EQ(signalk::CodeOfEnumValue(62, "motoring"), EnumValueNone);
  EXPECT_EQ(signalk::CodeOfEnumValue(-1, "motoring"), EnumValueNone);
}

}  // namespace
