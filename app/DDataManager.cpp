#include "DDataManager.h"

#include "ZeblinSettings.h"

#include <QGuiApplication>
#include <QCoreApplication>
#include <QDir>
#include <QSettings>
#include <QStandardPaths>

#include <cstring>

namespace {

const char *const kDefaultFontFamily = "Microsoft YaHei";
const char *const kDefaultVersion = "V_1.00.00";

void readPath(const char *buffer, char *out)
{
    if (out)
        std::memcpy(out, buffer, DDataManager::PathBufferSize);
}

} // namespace

DDataManager *DDataManager::getInstance()
{
    static DDataManager *instance = nullptr;
    if (!instance)
        instance = new DDataManager;
    return instance;
}

DDataManager::DDataManager()
    : QObject(nullptr)
    , m_strUnknow(QObject::tr("Unknow"))
{
    m_strAppDataPath = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(m_strAppDataPath);
    m_strUserConfigPath = QStringLiteral("%1/UserConfig").arg(m_strAppDataPath);
    QDir().mkpath(m_strUserConfigPath);

    readSettings();
    m_bHidListAutoShow = true;
}

void DDataManager::readSettings()
{
    using namespace ZeblinSettings;

    QSettings user(getUserConfigFile(), QSettings::IniFormat);
    prepareIni(user);

    bool present = false;
    int themeIndex = readInt(user, QStringLiteral("Theme/selectThemeIndex"), 0, &present);
    if (!present)
        user.setValue(QStringLiteral("Theme/selectThemeIndex"), themeIndex);

    m_bBgImageIsUsing = readBool(user, QStringLiteral("ThemeBgImage/BgImageIsUsing"), false, &present);
    if (!present)
        user.setValue(QStringLiteral("ThemeBgImage/BgImageIsUsing"), m_bBgImageIsUsing);

    QSettings defaults(defaultConfigResource(), QSettings::IniFormat);
    prepareIni(defaults);
    m_bUserConfig = readBool(defaults, QStringLiteral("MyselfConfig/userConfig"), false);

    if (!m_bUserConfig && themeIndex == 4) {
        themeIndex = 0;
        user.setValue(QStringLiteral("Theme/selectThemeIndex"), themeIndex);
    }

    m_bUseLocalFont = true;
    loadTheme(themeIndex);
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        m_fontDefault = QGuiApplication::font();
    m_fontDefault.setFamily(QString::fromLatin1(kDefaultFontFamily));

    // Version check: the first run of a new version (or of a fresh installation) counts
    // as changed.
    const QString current = readString(defaults, QStringLiteral("AppVersion/Version"),
                                       QString::fromLatin1(kDefaultVersion));
    const QString stored = readString(user, QStringLiteral("oldVersion/VersionInfo"), QString(), &present);
    if (!present)
        user.setValue(QStringLiteral("oldVersion/VersionInfo"), current);
    m_bVersionChanged = (stored != current);
    if (m_bVersionChanged)
        user.setValue(QStringLiteral("oldVersion/VersionInfo"), current);

    m_bLightSynchronize = readBool(defaults, QStringLiteral("LightSynchronize/isSynchronize"), false);
    user.sync();
}

QString DDataManager::getAppDirPath() const
{
    return QCoreApplication::applicationDirPath();
}

QString DDataManager::getUserConfigFile() const
{
    return m_strUserConfigPath + QLatin1Char('/') + ZeblinSettings::userConfigFileName();
}

void DDataManager::copyPath(char *buffer, const char *path)
{
    std::memset(buffer, 0, PathBufferSize);
    if (!path)
        return;
    const size_t length = strnlen(path, PathBufferSize - 1);
    std::memcpy(buffer, path, length);
}

void DDataManager::setMacroXmlPath(const char *path) { copyPath(m_pMacroXmlPath, path); }
void DDataManager::setSeniorKeyXmlPath(const char *path) { copyPath(m_pSeniorKeyXmlPath, path); }
void DDataManager::getMacroXmlPath(char *out) const { readPath(m_pMacroXmlPath, out); }
void DDataManager::getSeniorKeyXmlPath(char *out) const { readPath(m_pSeniorKeyXmlPath, out); }

QString DDataManager::themeFilePath(int themeIndex) const
{
    switch (themeIndex) {
    case 1:
        return QStringLiteral(":/images/StyleQss/LightThemeConfig.ini");
    case 2:
        return QStringLiteral(":/images/StyleQss/BlueThemeConfig.ini");
    case 3:
        return QStringLiteral(":/images/StyleQss/PinkThemeConfig.ini");
    case 4:
        if (m_bUserConfig)
            return getAppDirPath() + QStringLiteral("/configDir/OtherThemeConfig.ini");
        return QStringLiteral(":/images/StyleQss/OtherThemeConfig.ini");
    default:
        return QStringLiteral(":/images/StyleQss/BlackThemeConfig.ini");
    }
}

void DDataManager::loadTheme(int themeIndex)
{
    QSettings theme(themeFilePath(themeIndex), QSettings::IniFormat);
    ZeblinSettings::prepareIni(theme);

    ThemeColourRecord record;
    const QStringList keys = ThemeColourRecord::colourKeys();
    for (int i = 0; i < keys.size(); ++i) {
        QString colour = ZeblinSettings::readString(theme, QStringLiteral("ThemeColor/") + keys.at(i), QString());
        colour.replace(QLatin1Char('.'), QLatin1Char(','));
        *record.field(i) = themeColourFilter(colour.trimmed());
    }
    record.TextFont = ZeblinSettings::readString(theme, QStringLiteral("ThemeColor/TextFont"), QString());
    const auto optional = [&](const char *key) {
        QString colour = ZeblinSettings::readString(theme, QStringLiteral("ThemeColor/") + QLatin1String(key), QString());
        colour.replace(QLatin1Char('.'), QLatin1Char(','));
        return colour.trimmed().isEmpty() ? QString() : themeColourFilter(colour.trimmed());
    };
    record.TextCheckedLabelColor = optional("TextCheckedLabelColor");
    if (record.TextCheckedLabelColor.isEmpty())
        record.TextCheckedLabelColor = record.TextCheckedColor;
    record.IconColor = optional("IconColor");
    record.IconCheckedColor = optional("IconCheckedColor");
    record.SliderTrackColor = optional("SliderTrackColor");
    m_themeColors = record;

    m_fontBold = QFont(m_themeColors.TextFont, 10, 75, false);
    m_fontNormal = QFont(m_themeColors.TextFont, 10, 50, false);
}

QString DDataManager::themeColourFilter(const QString &colour) const
{
    if (m_bBgImageIsUsing)
        return colour;
    if (colour.count(QLatin1Char(',')) == 3)
        return colour.left(colour.lastIndexOf(QLatin1Char(',')));
    return colour;
}

QFont DDataManager::getThemeFont(int kind) const
{
    if (!m_bUseLocalFont)
        return m_fontDefault;
    switch (kind) {
    case 0:
        return m_fontBold;
    case 1:
        return m_fontNormal;
    default:
        return m_fontDefault;
    }
}

int DDataManager::getSoftKeyboardLayoutId(const QString &modelName) const
{
    Q_UNUSED(modelName)
    return 31;
}

void DDataManager::setClickedKey(int keyCode, const QString &keyChar)
{
    m_nClickedKeyCode = keyCode;
    m_strClickedKeyChar = keyChar;
    emit sigKeyButtonClickedReturnKeyCodeAndKeyChar(keyCode, keyChar);
}

void DDataManager::clearClickedKey()
{
    m_nClickedKeyCode = -1;
    m_strClickedKeyChar.clear();
}

void DDataManager::emitSensitivityNum(int indexX, int indexY, int sensitivityNum)
{
    emit sigBackDynamicDisplaySensitivityNum(indexX, indexY, sensitivityNum);
}

void DDataManager::querySensitivityNum(int mode, int indexX, int indexY)
{
    m_nSensitivityQueryMode = mode;
    emit sigQueryDynamicDisplaySensitivityNum(indexX, indexY);
}

void DDataManager::emitSensitivityBackInfo(int type, int pressNum, int releaseNum, int quickPressNum,
                                           int quickReleaseNum)
{
    if (m_nSensitivityQueryMode == 0)
        emit sigQueryDynamicDisplaySensitivityNum_MouseEnter_BackInfo(type, pressNum, releaseNum);
    else
        emit sigQueryDynamicDisplaySensitivityNum_MouseClicked_BackInfo(type, pressNum, releaseNum,
                                                                        quickPressNum, quickReleaseNum);
}

void DDataManager::emitCalibrationPoint(int keyPointX, int keyPointY)
{
    emit sigTheMagneticKeyboardCalibrationPoint(keyPointX, keyPointY);
}

void DDataManager::emitCalibrationStatus(int keyCalibrationStatus)
{
    emit sigTheMagneticKeyboardCalibrationStatusBack(keyCalibrationStatus);
}

void DDataManager::emitAllKeysCalibrationStatus(int keyCalibrationStatus)
{
    emit sigMagneticKeyboardAllKeysCalibrationStatusBack(keyCalibrationStatus);
}

void DDataManager::emitSeniorKeysListChanged()
{
    emit sigSeniorKeysListItemHaveChanged();
}
