// The settings an object keeps in its archive block, in block order.
//
// This one list drives Serialize, the block tool's show and set commands and
// the round-trip tests, so the order is written once. The block starts with
// the schema number, which is not a setting and is not listed here.
#pragma once

#include "core/Extension.h"

// How a setting is stored and how the block tool reads and shows it.
enum class EStoredType {
    Int,      // int32, decimal text
    Color,    // int32 0x00BBGGRR, "#RRGGBB" text
    Flag,     // int32 0 or 1
    Kind,     // int32 data source kind, DS_CSV_LOCAL (0) to DS_NONE (5)
    Text,     // string
    TextList, // string list
    TextMap,  // string map
};

// The schema number written at the start of every block; loading ignores it.
constexpr int kArchiveSchema = 100;

// Calls v(pszName, member, type) for the 34 stored settings in block order.
// TObject is CTessaroExtension or const CTessaroExtension.
template <class TObject, class TVisitor>
void VisitStoredSettings(TObject& x, TVisitor&& v)
{
    v("m_nID", x.m_nID, EStoredType::Int);
    v("m_nDataSource", x.m_nDataSource, EStoredType::Kind);
    v("m_strDataFile", x.m_strDataFile, EStoredType::Text);
    v("m_strSeparator", x.m_strSeparator, EStoredType::Text);
    v("m_strMySqlDatabase", x.m_strMySqlDatabase, EStoredType::Text);
    v("m_strMySqlPassword", x.m_strMySqlPassword, EStoredType::Text);
    v("m_strMySqlServer", x.m_strMySqlServer, EStoredType::Text);
    v("m_strMySqlTable", x.m_strMySqlTable, EStoredType::Text);
    v("m_strMySqlUser", x.m_strMySqlUser, EStoredType::Text);
    v("m_strDataUrl", x.m_strDataUrl, EStoredType::Text);
    v("m_nFontSize", x.m_nFontSize, EStoredType::Int);
    v("m_strFontName", x.m_strFontName, EStoredType::Text);
    v("m_strMonthNames", x.m_strMonthNames, EStoredType::Text);
    v("m_strDayNames", x.m_strDayNames, EStoredType::Text);
    v("m_strDateHeader", x.m_strDateHeader, EStoredType::Text);
    v("m_strTimeHeader", x.m_strTimeHeader, EStoredType::Text);
    v("m_strEventHeader", x.m_strEventHeader, EStoredType::Text);
    v("m_crBorder", x.m_crBorder, EStoredType::Color);
    v("m_nDayFontSize", x.m_nDayFontSize, EStoredType::Int);
    v("m_nExtra1", x.m_nExtra1, EStoredType::Int);
    v("m_nBorderWidth", x.m_nBorderWidth, EStoredType::Int);
    v("m_bOverflowHidden", x.m_bOverflowHidden, EStoredType::Flag);
    v("m_strTableName", x.m_strTableName, EStoredType::Text);
    v("m_strExtra", x.m_strExtra, EStoredType::Text);
    v("m_strMySqlFilter", x.m_strMySqlFilter, EStoredType::Text);
    v("m_nDisplayMode", x.m_nDisplayMode, EStoredType::Int);
    v("m_crBackground", x.m_crBackground, EStoredType::Color);
    v("m_crText", x.m_crText, EStoredType::Color);
    v("m_nPadding", x.m_nPadding, EStoredType::Int);
    v("m_nExtra2", x.m_nExtra2, EStoredType::Int);
    v("m_nDateColumnWidth", x.m_nDateColumnWidth, EStoredType::Int);
    v("m_nTimeColumnWidth", x.m_nTimeColumnWidth, EStoredType::Int);
    v("m_events", x.m_events, EStoredType::TextList);
    v("m_breakpointData", x.m_breakpointData, EStoredType::TextMap);
}
