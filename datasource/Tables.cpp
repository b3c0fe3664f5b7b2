#include "datasource/Tables.h"

#include <string>

#include "platform/Odbc.h"

// The catalogue is asked through the 8-bit entry point, whose name the wide
// build maps to the W call; Wine's odbc32 has no SQLTablesA alias.
#ifdef SQLTables
#undef SQLTables
#endif

CTables::CTables(CDatabase* pDatabase) : CRecordset(pDatabase) {}

CTables::~CTables() = default;

CString CTables::GetDefaultSQL() { return u"!"; }

void CTables::DoFieldExchange(CFieldExchange* pFX)
{
    RFX_Text(pFX, u"table_qualifier", m_strQualifier);
    RFX_Text(pFX, u"table_owner", m_strOwner);
    RFX_Text(pFX, u"table_name", m_strName);
    RFX_Text(pFX, u"table_type", m_strType);
    RFX_Text(pFX, u"remarks", m_strRemarks);
}

void CTables::ThrowDBException(short nRetCode, void* hStmt) { CRecordset::ThrowDBException(nRetCode, hStmt); }

bool CTables::Open(unsigned int nOpenType, const char16_t* /*pszSQL*/, unsigned int /*dwOptions*/)
{
    Close();
    // The catalogue is read forward and never written, whatever the caller asked for.
    m_nOpenType = nOpenType == kUseDefaultType ? static_cast<unsigned int>(forwardOnly) : nOpenType;
    m_dwOptions = readOnly;
    m_strSQL.Empty();
    // 8-bit patterns; an empty one is a null pointer, which selects everything.
    std::string qualifier = OdbcAnsi(m_strQualifierParam);
    std::string owner = OdbcAnsi(m_strOwnerParam);
    std::string name = OdbcAnsi(m_strNameParam);
    std::string type = OdbcAnsi(m_strTypeParam);
    auto arg = [](const CString& param, std::string& text) {
        return param.IsEmpty() ? nullptr : reinterpret_cast<SQLCHAR*>(text.data());
    };
    return RunStatement([&] {
        return ::SQLTables(GetStatement(), arg(m_strQualifierParam, qualifier), SQL_NTS, arg(m_strOwnerParam, owner),
                           SQL_NTS, arg(m_strNameParam, name), SQL_NTS, arg(m_strTypeParam, type), SQL_NTS);
    });
}
