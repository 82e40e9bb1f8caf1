#pragma once
// What the keyboard view takes from the model catalogue of our SDK (the model table JSON,
// resource ":/zeblinsdk/hid/models.json"): which model names exist, the size of each
// model's keyboard picture at zoom 1.0 and whether its L-shaped Enter has the tall notch.
// A model name is put into a resource or file path only when the catalogue has it.

#include <QByteArray>
#include <QMap>
#include <QSize>
#include <QString>
#include <QStringList>

struct KeyboardModelEntry
{
    QString name;
    QSize pictureSize = QSize(0, 0); // picture pixels at zoom 1.0
    bool enterNotch35 = false;
    bool specialEnterKey = false;
};

class KeyboardModelCatalog
{
public:
    // The catalogue of the SDK's resource, read once.
    static const KeyboardModelCatalog &instance();
    // A catalogue read from a model table text (the picture generator reads the file).
    static KeyboardModelCatalog fromJson(const QByteArray &json);

    bool contains(const QString &modelName) const { return m_models.contains(modelName); }
    QStringList modelNames() const { return m_models.keys(); }
    // 0 x 0 for a model that is not in the table.
    QSize pictureSize(const QString &modelName) const
    {
        return m_models.contains(modelName) ? m_models.value(modelName).pictureSize : QSize(0, 0);
    }
    // Notch of the L-shaped Enter at zoom 1.0: (10, 35) on the models with the tall notch,
    // (10, 30) on every other model.
    int enterNotchX(const QString &) const { return 10; }
    int enterNotchY(const QString &modelName) const { return m_models.value(modelName).enterNotch35 ? 35 : 30; }

private:
    QMap<QString, KeyboardModelEntry> m_models;
};
