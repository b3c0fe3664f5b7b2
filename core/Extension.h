// CTessaroExtension: one events-table object on a page.
//
// The host calls the virtual operations by their position in the virtual
// table, so their order below is part of the module's interface: never
// reorder, insert or remove one. The destructor comes first.
#pragma once

#include "core/Api.h"
#include "core/XmlDocument.h"
#include "platform/MapStringToString.h"
#include "platform/String.h"
#include "platform/StringArray.h"
#include "platform/WinTypes.h"

class CArchive;

class ORDALEN_API CTessaroExtension {
public:
    // Puts every setting at its default: three sample events, data source "(none)".
    CTessaroExtension();
    virtual ~CTessaroExtension();

    virtual int GetVersion();
    // Paints the design-time placeholder; does nothing without a windowing system.
    virtual void Draw(HDC hDC, const RECT* pRect);
    // Runs the modal property sheet; does nothing without a windowing system.
    virtual void Properties(HWND hWndParent);
    // The body markup; the argument is not used.
    virtual CString GetHtml(const char16_t* pszArgument);
    // The head script (and the PHP block of the server-side sources).
    virtual CString GetHeaderHtml();
    virtual int CopyFiles(const char16_t* pszFrom, const char16_t* pszTo);
    virtual void Move(const RECT* pRect);
    // Stores or loads the object's block in the project archive.
    virtual void Serialize(CArchive& ar);
    virtual int UseDIV();
    virtual void GetMinimumSize(int& nWidth, int& nHeight);
    virtual CString GetBkColor();
    virtual CString GetBkImage();
    virtual CString GetUniqueName();
    virtual void SetUniqueName(const char16_t* pszName);
    // Parses the host's site text into m_siteStructure; null reads as the empty text.
    virtual void SetSiteStructure(const char16_t* pszText);
    virtual void SetID(int nID);
    virtual int IncludePngFix();
    virtual int GetURLCount();
    virtual CString GetURL(int nIndex);
    virtual void SetURL(int nIndex, const char16_t* pszUrl);
    virtual CString GetStartofPageHTML();
    virtual int GetAssetCount();
    virtual CString GetAssetFileName(int nIndex);
    virtual void SetAssetFileName(int nIndex, const char16_t* pszFileName);
    virtual CString GetDocumentReadyScript();
    virtual void IncludeResource(CStringArray& resources);
    virtual CString GetTheme();
    virtual void SetPublishFolders(CStringArray& folders);
    virtual void SetRootFolder(const char16_t* pszFolder);
    virtual void SetSharedFolder(const char16_t* pszFolder);
    virtual void SetStyleSheet(const char16_t* pszStyleSheet);
    virtual CString GetBeginOfBodyHTML();
    virtual CString GetEndOfBodyHTML();
    // The style sheet scoped to the object's element.
    virtual CString GetCSS();
    virtual void IncludeFonts(CStringArray& fonts);
    virtual int GetDisplayMode();
    virtual void LoadBreakpointData(int nBreakpoint, int nUnused);
    virtual CString GetBreakPointCSS(int n1, int n2, int n3, int n4);

    // Non-virtual members the host may call directly.
    void SetDefaults();
    void StoreBreakpointData();
    CString GetPublishSubFolder(const char16_t* pszPath);
    CString PrepareImagesFolder(const char16_t* pszRoot, const char16_t* pszPath);

    CTessaroExtension(const CTessaroExtension&) = delete;
    CTessaroExtension& operator=(const CTessaroExtension&) = delete;

    // The settings, in declaration order.
    RECT m_rect;
    int m_nID;
    CXmlDocument m_siteStructure;
    CString m_strFontName;
    int m_nFontSize;
    int m_nDayFontSize;
    CString m_strMonthNames;
    CString m_strDayNames;
    CString m_strDateHeader;
    CString m_strTimeHeader;
    CString m_strEventHeader;
    int m_crBorder;
    int m_nExtra1;
    int m_nBorderWidth;
    int m_bOverflowHidden;
    int m_nDataSource;
    CString m_strDataFile;
    CString m_strSeparator;
    CString m_strMySqlDatabase;
    CString m_strMySqlPassword;
    CString m_strMySqlServer;
    CString m_strMySqlTable;
    CString m_strMySqlUser;
    CString m_strDataUrl;
    CString m_strTableName;
    CString m_strExtra;
    CString m_strMySqlFilter;
    int m_nDisplayMode;
    int m_crBackground;
    int m_crText;
    int m_nPadding;
    int m_nExtra2;
    int m_nDateColumnWidth;
    int m_nTimeColumnWidth;
    CStringArray m_events;
    CStringArray m_publishFolders;
    int m_nBreakpoint;
    CMapStringToString m_breakpointData;
};
