// What the Access tests share: the fixture databases and a reporter that records messages.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "platform/Database.h"

// The databases of tests/data/access, by absolute path: the driver needs the
// native path, which Wine also accepts as a path on its Z: drive.
inline CString AccessData(const char* pszName)
{
    return CString::FromUtf8(std::string(ORDALEN_TEST_DATA) + "/access/" + pszName);
}

struct CReport {
    CString m_strMessage;
    unsigned int m_nType;
};

// Installs a reporter that records every database error instead of showing it.
class ReportedErrors : public ::testing::Test {
protected:
    void SetUp() override
    {
        Reports().clear();
        m_pfnOld = SetDatabaseErrorReporter(Record);
    }
    void TearDown() override { SetDatabaseErrorReporter(m_pfnOld); }

    static std::vector<CReport>& Reports()
    {
        static std::vector<CReport> s_reports;
        return s_reports;
    }

private:
    static void Record(const CString& strMessage, unsigned int nType) { Reports().push_back({strMessage, nType}); }
    PFN_DatabaseErrorReporter m_pfnOld = nullptr;
};
