#pragma once
// The program-wide data manager and event bus.
//
// One instance (getInstance) created on the GUI thread on first use and never destroyed.
// It holds the settings read at start, the theme colours and fonts, the paths of the
// store's macro, heavy-press and advanced-key files for the selected keyboard (the
// profile is the current keyboard's: app/CurrentProfile),
// values the keyboard reported, and the signals that connect pages which do not know
// each other. Everything here runs on the GUI thread.

#include <QColor>
#include <QFont>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>

#include "ThemeColourRecord.h"

struct KeyOperateInfo;

class DDataManager : public QObject
{
    Q_OBJECT

public:
    // Size of the three path buffers, terminating zero included.
    static constexpr int PathBufferSize = 256;

    // The instance; created with no parent on the first call (from the GUI thread).
    static DDataManager *getInstance();

    // ---- creation and paths ----
    QString getAppDataPath() const { return m_strAppDataPath; }
    QString getUserConfigPath() const { return m_strUserConfigPath; }
    // The executable's folder (translations, keyboard pictures, the user theme file,
    // background images).
    QString getAppDirPath() const;
    // Full path of the user settings file "ZeblinConfig.ini" in getUserConfigPath().
    QString getUserConfigFile() const;

    // Copies a path (local 8-bit text) into a buffer of PathBufferSize bytes; cut to 255
    // bytes; null clears.
    static void copyPath(char *buffer, const char *path);
    // Keep a path (local 8-bit text), cut to 255 bytes; null clears.
    void setMacroXmlPath(const char *path);
    void setSeniorKeyXmlPath(const char *path);
    // Copy a buffer with its terminating zero into a caller buffer of 256 bytes.
    void getMacroXmlPath(char *out) const;
    void getSeniorKeyXmlPath(char *out) const;

    // ---- settings and theme ----
    // Reads the theme of that index (0 Black, 1 Light, 2 Blue, 3 Pink, 4 Other; any
    // other value Black) and rebuilds the bold and normal theme fonts.
    void loadTheme(int themeIndex);
    ThemeColourRecord getThemeColors() const { return m_themeColors; }
    // 0 bold theme font, 1 normal theme font, other kinds the default font; always the
    // default font while the local font is off.
    QFont getThemeFont(int kind) const;
    // The alpha rule: with background images off a colour "r,g,b,a" loses its alpha.
    QString themeColourFilter(const QString &colour) const;
    // File of a theme index (a resource path, or the user theme beside the executable).
    QString themeFilePath(int themeIndex) const;

    bool isUserConfig() const { return m_bUserConfig; }
    bool isBgImageUsing() const { return m_bBgImageIsUsing; }
    void setBgImageUsing(bool on) { m_bBgImageIsUsing = on; }
    void setUseLocalFont(bool on) { m_bUseLocalFont = on; }
    bool isVersionChanged() const { return m_bVersionChanged; }
    bool isLightSynchronize() const { return m_bLightSynchronize; }

    // ---- keyboard view (the key tables are the current keyboard's: app/keys/KeyTables) ----
    bool getHidListAutoShow() const { return m_bHidListAutoShow; }

    // The on-screen keyboard table of a model: 31 (the US table) for every model.
    int getSoftKeyboardLayoutId(const QString &modelName) const;
    // Face colour of keys that carry a heavy-press function.
    QColor getHeavyPressKeyColor() const { return QColor(30, 200, 35, 255); }

    // Stores the clicked key and emits sigKeyButtonClickedReturnKeyCodeAndKeyChar (also
    // when the same key is clicked again).
    void setClickedKey(int keyCode, const QString &keyChar);
    // Code -1, caption ""; no signal.
    void clearClickedKey();
    int getClickedKeyCode() const { return m_nClickedKeyCode; }
    QString getClickedKeyChar() const { return m_strClickedKeyChar; }

    // Display texts of a stored key function: the type name; as a side effect the value
    // text, which getKeyFunctionValueName returns until the next call. Defined with the
    // display-name tables (app/names/).
    QString getKeyFunctionTypeName(const KeyOperateInfo &info);
    QString getKeyFunctionValueName() const { return m_strUnknow; }

    // ---- values reported by the keyboard ----
    void setKeyCalibrationRunning(bool running) { m_bKeyCalibrationRunning = running; }
    bool isKeyCalibrationRunning() const { return m_bKeyCalibrationRunning; }

    // ---- event bus: the public way to raise the signals ----
    void emitSensitivityNum(int indexX, int indexY, int sensitivityNum);
    // mode 1: a click, 0: hover. Stores the mode, then emits the query.
    void querySensitivityNum(int mode, int indexX, int indexY);
    // The reply to the last query: hover gets three values, a click (or no query yet) five.
    void emitSensitivityBackInfo(int type, int pressNum, int releaseNum, int quickPressNum,
                                 int quickReleaseNum);
    void emitCalibrationPoint(int keyPointX, int keyPointY);
    void emitCalibrationStatus(int keyCalibrationStatus);
    void emitAllKeysCalibrationStatus(int keyCalibrationStatus);
    void emitSeniorKeysListChanged();

signals:
    void sigKeyButtonClickedReturnKeyCodeAndKeyChar(int keyCode, QString strChar);
    void sigDeviceListHaveChanged();
    void sigBackDynamicDisplaySensitivityNum(int indexX, int indexY, int sensitivityNum);
    void sigQueryDynamicDisplaySensitivityNum(int indexX, int indexY);
    void sigQueryDynamicDisplaySensitivityNum_MouseEnter_BackInfo(int type, int pressNum, int releaseNum);
    void sigQueryDynamicDisplaySensitivityNum_MouseClicked_BackInfo(int type, int pressNum, int releaseNum,
                                                                    int QuickTriggerPressNum,
                                                                    int QuickTriggerReleaseNum);
    void sigTheMagneticKeyboardCalibrationPoint(int keyPointX, int keyPointY);
    void sigTheMagneticKeyboardCalibrationStatusBack(int keyCalibrationStatus);
    void sigMagneticKeyboardAllKeysCalibrationStatusBack(int keyCalibrationStatus);
    void sigSeniorKeysListItemHaveChanged();

private:
    friend class DataManagerTest;
    DDataManager();
    ~DDataManager() override = default;
    Q_DISABLE_COPY(DDataManager)

    void readSettings();

    QString m_strAppDataPath;
    QString m_strUserConfigPath;
    bool m_bUseLocalFont = false;
    QFont m_fontBold;
    QFont m_fontNormal;
    QFont m_fontDefault;
    ThemeColourRecord m_themeColors;
    char m_pMacroXmlPath[PathBufferSize] = {};
    char m_pSeniorKeyXmlPath[PathBufferSize] = {};
    bool m_bUserConfig = false;
    bool m_bBgImageIsUsing = false;
    bool m_bVersionChanged = false;
    bool m_bLightSynchronize = false;
    int m_nClickedKeyCode = -1;
    QString m_strClickedKeyChar;
    QString m_strUnknow;
    bool m_bKeyCalibrationRunning = false;
    bool m_bHidListAutoShow = false;
    int m_nSensitivityQueryMode = -1;
};
