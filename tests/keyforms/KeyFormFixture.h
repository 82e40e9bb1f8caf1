#pragma once
// A profile file with profiles "1".."n" (profile 1 current) and a macro file in a temporary
// folder, made current in the data manager with a chosen key.

#include "DDataManager.h"
#include "ZeblinSdkXml.h"
#include "app/keyfunction/KeyRecord.h"
#include "device/CurrentKeyboard.h"
#include "macro/MacroRecords.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <vector>

namespace KeyFormTest {

struct Record
{
    int type;
    int value1;
    int value2;
    QByteArray data;
};

inline bool operator==(const Record &a, const Record &b)
{
    return a.type == b.type && (a.type == -1 || (a.value1 == b.value1 && a.value2 == b.value2 && a.data == b.data));
}

inline std::vector<MacroEventItem> pressEvents(int usage, int presses = 1)
{
    std::vector<MacroEventItem> out;
    const QByteArray code = QByteArray::number(usage);
    for (int i = 0; i < presses; ++i) {
        out.push_back(MacroRecords::makeEvent("1", "10", "key", code, QStringLiteral("K"), "down"));
        out.push_back(MacroRecords::makeEvent("1", "20", "key", code, QStringLiteral("K"), "up"));
    }
    return out;
}

class Files
{
public:
    explicit Files(const QStringList &profileNames = {QStringLiteral("Profile1")})
        : m_profile(QFile::encodeName(m_dir.filePath("appProfile_Default.xml")))
        , m_macro(QFile::encodeName(m_dir.filePath("appMacro.xml")))
    {
        if (!CZeblinXML_CreateXMLFile(m_profile.constData()) || !CZeblinXML_CreateXMLFile(m_macro.constData()))
            qFatal("could not create the files");
        for (int i = 0; i < profileNames.size(); ++i) {
            const QByteArray index = QByteArray::number(i + 1);
            CZeblinXML_CreateProFileXmlParentNode(m_profile.constData(), index.constData(),
                                                  profileNames[i].toUtf8().constData(), 0);
        }
        CZeblinXML_ModifyXMLFileProfileIndex(m_profile.constData(), 1);
        m_keyboard.setProfile(m_profile, 1);
        DDataManager::getInstance()->setMacroXmlPath(m_macro.constData());
    }
    const char *profile() const { return m_profile.constData(); }
    // The program's keyboard, its profile chosen (the file's profile 1).
    CurrentKeyboard &keyboard() { return m_keyboard; }
    const char *macroFile() const { return m_macro.constData(); }

    void addMacro(int index, const QString &name, const std::vector<MacroEventItem> &events = {}) const
    {
        const QByteArray i = QByteArray::number(index);
        CZeblinXML_CreateMacroXmlParentNode(m_macro.constData(), i.constData(), name.toUtf8().constData());
        if (!events.empty())
            CZeblinXML_AddKeyOrMouseEventItem(m_macro.constData(), events, i.constData());
    }
    void setKey(int key, const Record &r) const
    {
        const QByteArray k = QByteArray::number(key);
        CZeblinXML_AddProFileMacroWithKeyInfoItem(m_profile.constData(), "1", k.constData(), "key",
                                                  QByteArray::number(r.type).constData(),
                                                  QByteArray::number(r.value1).constData(),
                                                  QByteArray::number(r.value2).constData(), r.data.constData());
    }
    // A bound copy "Macro<index>" with these events.
    void setCopy(int index, const std::vector<MacroEventItem> &events) const
    {
        const QByteArray i = QByteArray::number(index);
        CZeblinXML_AddProFileBindMacroItem(m_profile.constData(), "1", events, i.constData(), ("Macro" + i).constData());
    }
    // The key's record, or type -1 when it has none.
    Record key(int key) const
    {
        KeyOperateInfo info;
        KeyRecord::preset(&info);
        const QByteArray k = QByteArray::number(key);
        if (!CZeblinXML_SelectProFileKeyOperateInfo(m_profile.constData(), "1", k.constData(), &info))
            return {-1, 0, 0, {}};
        return {KeyRecord::type(info), KeyRecord::value1(info), KeyRecord::value2(info), KeyRecord::text(info.data)};
    }
    // The events of the profile's copy of a macro; -1 events when there is no copy.
    int copyEvents(int index) const
    {
        std::vector<MacroEventItem> events;
        const QByteArray i = QByteArray::number(index);
        if (!CZeblinXML_ProFileMacroWithKeyInfoSelectAll(m_profile.constData(), "1", i.constData(), "", &events))
            return -1;
        return int(events.size());
    }
    QByteArray bytes() const
    {
        QFile f(QFile::decodeName(m_profile));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private:
    QTemporaryDir m_dir;
    QByteArray m_profile;
    QByteArray m_macro;
    CurrentKeyboard m_keyboard;
};

inline void chooseKey(int key, const QString &caption = QStringLiteral("A"))
{
    DDataManager::getInstance()->setClickedKey(key, caption);
}

// The three signals of a key-function page.
struct PageSignals
{
    QSignalSpy update;
    QSignalSpy success;
    QSignalSpy failed;
    template<class Page>
    explicit PageSignals(Page *page)
        : update(page, &Page::sigShoudUpdateKeyboard)
        , success(page, &Page::sigCustomKeyInfoSaveSuccessful)
        , failed(page, &Page::sigCustomKeyInfoSaveFailed)
    {
    }
    void clear()
    {
        update.clear();
        success.clear();
        failed.clear();
    }
    QString failure() const
    {
        if (failed.isEmpty())
            return QString();
        return QStringLiteral("%1,%2").arg(failed.last().at(0).toInt()).arg(failed.last().at(1).toInt());
    }
};

} // namespace KeyFormTest


namespace QTest {
template<>
inline char *toString(const KeyFormTest::Record &r)
{
    return qstrdup(QStringLiteral("(%1, %2, %3, %4)").arg(r.type).arg(r.value1).arg(r.value2)
                       .arg(QString::fromUtf8(r.data.left(40))).toUtf8().constData());
}
} // namespace QTest
