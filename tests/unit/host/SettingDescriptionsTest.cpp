// The block tool's help names every stored setting as authors know it, beside its member name.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "core/DataSourceKind.h"
#include "core/StoredSettings.h"
#include "host/BlockEdit.h"
#include "host/SettingDescriptions.h"

namespace {

std::vector<std::string> StoredNames()
{
    std::vector<std::string> names;
    CSettings x = DefaultSettings();
    VisitStoredSettings(x, [&names](const char* pszName, const auto&, EStoredType) { names.push_back(pszName); });
    return names;
}

std::vector<std::string> Lines(const std::string& strText)
{
    std::vector<std::string> lines;
    std::istringstream in(strText);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

}  // namespace

TEST(SettingDescriptions, EveryStoredSettingHasOneAndNothingElseDoes)
{
    for (const std::string& strName : StoredNames()) {
        const char* pszDescription = StoredSettingDescription(strName.c_str());
        ASSERT_NE(pszDescription, nullptr) << strName << " has no description";
        EXPECT_NE(*pszDescription, '\0') << strName;
    }
    // The settings the host keeps outside the block, and names of another spelling.
    for (const char* pszName : {"m_rect", "m_nBreakpoint", "M_NID", "m_strDataFil", ""})
        EXPECT_EQ(StoredSettingDescription(pszName), nullptr) << pszName;
}

// One line per setting, in block order, that a terminal of 80 columns shows whole: the member
// name, its kind (a word the kinds' list explains) and the description.
TEST(SettingDescriptions, HelpListsEverySettingOnALineOfItsOwn)
{
    const std::vector<std::string> names = StoredNames();
    const std::vector<std::string> lines = Lines(DescribeSettings(DefaultSettings()));
    const std::string strKinds = DescribeSettingKinds();
    ASSERT_EQ(lines.size(), names.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        std::istringstream fields(lines[i]);
        std::string strName, strKind;
        fields >> strName >> strKind;
        EXPECT_EQ(strName, names[i]);
        EXPECT_NE(strKinds.find("  " + strKind + " "), std::string::npos) << strKind << " is not explained";
        const std::string strDescription = StoredSettingDescription(names[i].c_str());
        EXPECT_EQ(lines[i].substr(lines[i].size() - strDescription.size()), strDescription) << lines[i];
        EXPECT_LE(lines[i].size(), 80u) << lines[i];
    }
    for (const std::string& line : Lines(strKinds)) EXPECT_LE(line.size(), 80u) << line;
}

TEST(SettingDescriptions, HelpListsTheDataSourceKindsWithTheirLabels)
{
    const std::vector<std::string> lines = Lines(DescribeDataSourceKinds());
    ASSERT_EQ(static_cast<int>(lines.size()), kDataSourceKindCount);
    EXPECT_EQ(lines[DS_CSV_LOCAL], "  0  CSV (local)");
    EXPECT_EQ(lines[DS_NONE], "  5  (none)");
    EXPECT_EQ(lines[DS_ICAL_ONLINE], "  6  iCalendar (online)");
}
