#include "ui/controls/HistoryCombo_win.h"

#include <vector>

#include "platform/Application_win.h"
#include "ui/controls/HistoryList.h"

namespace {

// The box's items as the history list's rules see them; each item's data is
// its attached text, a CString the box owns.
class CComboItems : public IHistoryItems {
public:
    explicit CComboItems(CComboBox& combo) : m_combo(combo) {}

    int GetCount() const override
    {
        int n = m_combo.GetCount();
        return n < 0 ? 0 : n;
    }
    CString GetText(int nIndex) const override { return m_combo.GetLBText(nIndex); }
    const CString* GetAttached(int nIndex) const override
    {
        return reinterpret_cast<const CString*>(m_combo.GetItemData(nIndex));
    }
    int Append(const CString& strText, const CString& strAttached) override
    {
        int nIndex = m_combo.AddString(strText);
        if (nIndex < 0) return -1;
        auto* pAttached = new CString(strAttached);
        if (m_combo.SetItemData(nIndex, reinterpret_cast<DWORD_PTR>(pAttached)) == CB_ERR) delete pAttached;
        return nIndex;
    }
    void Delete(int nIndex) override
    {
        const CString* pAttached = GetAttached(nIndex);
        if (m_combo.DeleteString(nIndex) != CB_ERR) delete pAttached;
    }
    int FindExact(const CString& strText) const override { return m_combo.FindStringExact(-1, strText); }

private:
    CComboBox& m_combo;
};

// Takes every item's attached text out of the box (its data becomes 0), for release.
std::vector<CString*> TakeAttachedTexts(CComboBox& combo)
{
    std::vector<CString*> texts;
    int nCount = combo.GetCount();
    for (int i = 0; i < nCount; ++i) {
        if (auto* p = reinterpret_cast<CString*>(combo.GetItemData(i))) {
            texts.push_back(p);
            combo.SetItemData(i, 0);
        }
    }
    return texts;
}

}  // namespace

BEGIN_MESSAGE_TABLE(CHistoryCombo, CComboBox)
    ON_WINDOW_MESSAGE(WM_DESTROY, &CHistoryCombo::OnDestroy)
END_MESSAGE_TABLE()

CHistoryCombo::~CHistoryCombo()
{
    // Normally the window went first and WM_DESTROY released everything.
    if (m_hWnd && ::IsWindow(m_hWnd))
        for (CString* p : TakeAttachedTexts(*this)) delete p;
}

bool CHistoryCombo::LoadHistory(const CString& strSection)
{
    CString strPath = AfxGetApp()->SectionKeyPath(strSection);
    if (m_key.Create(HKEY_CURRENT_USER, strPath, KEY_ALL_ACCESS) != ERROR_SUCCESS) return false;
    m_strSection = strSection;
    CComboItems items(*this);
    CHistoryList(items, m_key, m_strSection).Load();
    return true;
}

int CHistoryCombo::AddToHistory()
{
    CComboItems items(*this);
    return CHistoryList(items, m_key, m_strSection).Add(GetWindowText());
}

void CHistoryCombo::SaveHistory()
{
    CComboItems items(*this);
    CHistoryList(items, m_key, m_strSection).Save();
}

BOOL CHistoryCombo::ReadEntry(int nIndex, CString& rstrText)
{
    CComboItems items(*this);
    return CHistoryList(items, m_key, m_strSection).ReadEntry(nIndex, rstrText) ? TRUE : FALSE;
}

BOOL CHistoryCombo::WriteEntry(int nIndex, const CString& strText)
{
    CComboItems items(*this);
    return CHistoryList(items, m_key, m_strSection).WriteEntry(nIndex, strText) ? TRUE : FALSE;
}

LRESULT CHistoryCombo::OnDestroy(WPARAM, LPARAM)
{
    // The texts are collected first: the box's own destruction may take its
    // list with it, and an attached text must be released whatever it does.
    std::vector<CString*> texts = TakeAttachedTexts(*this);
    LRESULT lResult = Default();
    for (CString* p : texts) delete p;
    m_key.Close();
    return lResult;
}
