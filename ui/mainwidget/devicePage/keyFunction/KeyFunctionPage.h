#pragma once
// The base of every key-function page of the key-assignment tab (DCustomKeysPage).
//
// A page edits the function of the key chosen on the keyboard picture. The host calls
// loadKeyFunction() whenever it shows the page, retranslatePage() and applyTheme() on
// language and theme changes. A page saves through saveKeyFunction() or
// resetKeyFunction(), which replace the key's record in the store and tell the host:
//   stored:   sigShoudUpdateKeyboard(keyDec), then sigCustomKeyInfoSaveSuccessful()
//   refused:  sigCustomKeyInfoSaveFailed(pageCode(), StoreRefused); the host says
//             "Operate failed" and repaints the key's mark from what the store holds.
// Nothing here sends anything to the keyboard; the on-board download does that.
//
//   class DHotKeyPage : public KeyFunctionPage {
//   public:
//       explicit DHotKeyPage(QWidget *parent) : KeyFunctionPage(KeyPageCode::Shortcuts, parent) {}
//       void loadKeyFunction() override {
//           KeyFunctionPage::loadKeyFunction();   // takes the chosen key and the store
//           KeyOperateInfo info;
//           if (readRecord(&info) && KeyRecord::type(info) == KeyFunctionType::Shortcuts) ...
//       }
//       void onPicked(int code) { saveKeyFunction(KeyFunctionType::Shortcuts, 0, 0, QByteArray::number(code)); }
//   };

#include "app/keyfunction/KeyFunctionStore.h"

#include "device/CurrentKeyboard.h"

#include <QPointer>
#include <QString>
#include <QWidget>

// The host's numbers of its pages, also the ids of its function buttons and the code a
// page's save failure carries. A page is numbered by the stored function type it shows (a
// light family by its first type), but for three numbers of the host's own: Macro and
// Remap are swapped and the Default page, which shows no type, is 10. The type each page
// shows is a column of the page table (KeyFunctionPages).
namespace KeyPageCode {
enum Value : int {
    None = KeyFunctionType::None,
    Macro = 0,
    Remap = 1,
    Default = 10,
    Combination = KeyFunctionType::Combination,
    Multimedia = KeyFunctionType::Multimedia,
    Mouse = KeyFunctionType::Mouse,
    Disable = KeyFunctionType::Disable,
    Text = KeyFunctionType::Text,
    SwitchProfile = KeyFunctionType::SwitchProfile,
    LaunchApplication = KeyFunctionType::LaunchApplication,
    Shortcuts = KeyFunctionType::Shortcuts,
    KeyConfig = KeyFunctionType::KeyConfig,
    KeyboardLight = KeyFunctionType::KeyboardLightFirst,
    SideLight = KeyFunctionType::SideLightFirst,
    SeniorKeys = KeyFunctionType::SeniorKey,
};
} // namespace KeyPageCode

class KeyFunctionPage : public QWidget
{
    Q_OBJECT
public:
    // errorIndex of sigCustomKeyInfoSaveFailed: the store did not take the save. (0 is
    // each page's own reason to refuse before any store call.)
    static constexpr int StoreRefused = 1;

    explicit KeyFunctionPage(int pageCode, QWidget *parent = nullptr);
    ~KeyFunctionPage() override;

    int pageCode() const { return m_pageCode; }

    // Takes the chosen key (DDataManager's clicked key) and the current layer's store.
    // Pages override it, call this first, then read and show the key's record.
    virtual void loadKeyFunction();
    // Sets the page's texts again (code texts in the translation context "QObject").
    virtual void retranslatePage();
    // Rebuilds the page's style sheets from the theme colours and fonts.
    virtual void applyTheme();

    // Host calls that only some pages act on (the others ignore them):
    // forgets the chosen key (Default page; the host calls it when it is reset);
    virtual void clearKey() {}
    // shows or hides the light/heavy-press selector (Default, remap, combination pages);
    virtual void setPressLevelSelectorVisible(bool visible) { Q_UNUSED(visible) }
    // a key typed on the physical keyboard during a capture, as a key code (remap and
    // combination pages; runs inside the hook call).
    virtual void applyCapturedKey(int keyDec) { Q_UNUSED(keyDec) }

    // The key and store taken by the last load.
    int keyDec() const { return m_keyDec; }
    QString keyName() const { return m_keyName; }
    bool hasKey() const { return m_keyDec != -1; }
    const KeyFunctionStore &store() const { return m_store; }

    // The keyboard whose functions the page edits (the host's; none: a board without press
    // levels or connections).
    void setCurrentKeyboard(CurrentKeyboard *keyboard) { m_keyboard = keyboard; }
    const CurrentKeyboard *currentKeyboard() const { return m_keyboard.data(); }
    bool isHeavyPressSupported() const { return m_keyboard && m_keyboard->isHeavyPressSupported(); }
    int deviceType() const { return m_keyboard ? m_keyboard->deviceType() : 1; }

signals:
    // After a record was written or deleted: repaint that key's assigned mark.
    void sigShoudUpdateKeyboard(int keyDec);
    // After a record was written or deleted: the host says "Operate successful".
    void sigCustomKeyInfoSaveSuccessful();
    // A save was refused: operateType is the page code, errorIndex 0 the page's own reason
    // (before any store call), StoreRefused when the store did not take it.
    void sigCustomKeyInfoSaveFailed(int operateType, int errorIndex);
    // The page's Cancel button: back to the Default page.
    void sigClickedCancel();
    // Start or stop waiting for a key typed on the physical keyboard.
    void sigMesgStartOrStopHook(bool isStartHook);

protected:
    // Another store for the following reads and saves (the light/heavy-press selector).
    void useStore(const KeyFunctionStore &store) { m_store = store; }
    // The heavy-press store (index 1) or the current layer's.
    void usePressLevel(bool heavy);
    // Reads the key's record from the page's store (present and type preset to "-1");
    // true when the key has one.
    bool readRecord(KeyOperateInfo *info) const;
    // Replaces the key's record (delete, then add) and tells the host the outcome. False
    // when no key was chosen (nothing is stored, nothing emitted) or the store refused.
    bool saveKeyFunction(int type, int value1, int value2, const QByteArray &data);
    // Deletes the key's record (the key's own function again) and tells the host.
    bool resetKeyFunction();

private:
    bool report(bool stored);

    int m_pageCode;
    int m_keyDec = -1;
    QString m_keyName;
    KeyFunctionStore m_store;
    QPointer<CurrentKeyboard> m_keyboard;
};

// A page whose function is not built yet: it loads, shows and saves nothing.
class KeyFunctionShellPage : public KeyFunctionPage
{
    Q_OBJECT
public:
    using KeyFunctionPage::KeyFunctionPage;
};
