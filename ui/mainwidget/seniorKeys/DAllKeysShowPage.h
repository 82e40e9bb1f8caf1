#pragma once
// The all-keys picker: three titled sections of key buttons ("Key Combination", "Normal
// Keys", "Special Keys") built once, in the constructor, from the key table resource. A
// click reports the key's code and label; the host reads the whole code-to-label map with
// getAllKeysMap right after construction (the loaded signal fires before anyone can
// connect to it).

#include <QMap>
#include <QString>
#include <QWidget>

class FlowLayout;

namespace Ui {
class DAllKeysShowPage;
}

class DAllKeysShowPage : public QWidget
{
    Q_OBJECT
public:
    // The key table the picker reads.
    static QString keyTableResource();

    explicit DAllKeysShowPage(QWidget *parent = nullptr);
    // Reads the key table from `tableResource` instead (a file or resource path).
    DAllKeysShowPage(const QString &tableResource, QWidget *parent);
    ~DAllKeysShowPage() override;

    QMap<int, QString> getAllKeysMap() const { return m_keyMap; }

    // Adds the buttons of rows 01 to 03 of a key table text to the three sections, then
    // emits sigAllKeysInfoAlreadyLoadedA (also when the text is not JSON). Entries without a
    // numeric "Dec" or a string "Character" are skipped.
    void parseAllKeysInfo(const char *text);

    // The section's flow layout, 0 "Key Combination", 1 "Normal Keys", 2 "Special Keys".
    FlowLayout *sectionLayout(int section) const;

signals:
    void sigAllKeysInfoAlreadyLoadedA();
    void sigKeyListClicked(int keyDec, QString keyCharacter);

private slots:
    void onKeyButtonClicked();

private:
    void loadAllKeysInfo(const QString &tableResource);

    Ui::DAllKeysShowPage *ui;
    FlowLayout *m_sections[3] = {};
    QMap<int, QString> m_keyMap;
};
