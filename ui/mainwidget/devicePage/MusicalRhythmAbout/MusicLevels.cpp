#include "MusicLevels.h"

#include "platform/ZeblinLog.h"
#include "sdk/ZeblinModelCatalog.h"

#include <QDebug>

#include <algorithm>

quint8 MusicLevels::stepFade(int &value, quint8 step, quint8 direction)
{
    if (direction == 1) {
        if (value + step > 255) {
            value = 255;
            return 1;
        }
        value += step;
        return 0;
    }
    if (direction == 2) {
        if (step > value) {
            value = 0;
            return 2;
        }
        value -= step;
        return 0;
    }
    return 0;
}

int MusicLevels::columnCountFor(int layoutNumber, const QString &modelName)
{
    switch (layoutNumber) {
    case 18: case 21:
        return 11;
    case 34:
        return 7;
    case 61: case 62: case 63: case 65:
        return 15;
    case 68: {
        const ModelEntry *model = ModelCatalog::instance().find(modelName);
        return model && (model->musicColumns == 17 || model->musicColumns == 18) ? model->musicColumns : 16;
    }
    case 69: case 84:
        return 16;
    case 81: case 82: case 83:
        return 17;
    case 87: case 88: case 91:
        return 18;
    case 97: case 98: case 99:
        return 19;
    default:
        return ZeblinLightColumns;
    }
}

int MusicLevels::levelOf(double v)
{
    if (v < 0.1)
        return 0;
    if (v < 0.25)
        return 1;
    if (v < 0.4)
        return 2;
    if (v < 0.55)
        return 3;
    if (v < 0.7)
        return 4;
    return 5;
}

void MusicLevels::initMusicalRhythm(int layoutNumber, int bandCount, double lowHz, double highHz,
                                    const QString &modelName)
{
    m_nLayout = layoutNumber;
    m_nBandCount = std::max(0, bandCount);
    m_bandValues = QVector<MusicBandValue>(m_nBandCount);
    m_lowHz = lowHz;
    m_highHz = highHz;
    m_columnsPerBand.clear();
    m_columnBands.clear();

    const ModelEntry *model = ModelCatalog::instance().find(modelName);
    m_bandTable = model && model->musicBandTable == QLatin1String("PrimaryFirst") ? BandColourTable::PrimaryFirst
                                                                                  : BandColourTable::Rainbow;
    if (m_nBandCount > 0) {
        if (model && model->musicColumnPerBand) {
            for (int b = 0; b < m_nBandCount; ++b)
                m_columnsPerBand.append(1);
        } else {
            const int c = columnCountFor(layoutNumber, modelName);
            const int base = c / m_nBandCount;
            const int extra = c % m_nBandCount;
            // The wider bands sit in the middle, extra of them in a row.
            const int firstWide = m_nBandCount / 2 - extra / 2;
            for (int b = 0; b < m_nBandCount; ++b)
                m_columnsPerBand.append(extra != 0 && b >= firstWide && b < firstWide + extra ? base + 1 : base);
        }
    }
    while (m_columnsPerBand.size() < ZeblinLightColumns)
        m_columnsPerBand.append(0);

    int column = 0;
    for (int b = 0; b < m_columnsPerBand.size() && column < ZeblinLightColumns; ++b) {
        for (int i = 0; i < m_columnsPerBand[b] && column < ZeblinLightColumns; ++i)
            m_columnBands.insert(column++, b);
    }
    while (column < ZeblinLightColumns)
        m_columnBands.insert(column++, 0);
    qCDebug(zeblinLog) << "------------- Init [Musical Rhythm] Over ---------------";
}

int MusicLevels::bandIndexOf(double frequency) const
{
    return int((frequency - m_lowHz) / ((m_highHz - m_lowHz) / m_nBandCount));
}

void MusicLevels::takeSpectrum(const FrequencySpectrum &spectrum, Cells &cells)
{
    std::fill(m_bandValues.begin(), m_bandValues.end(), MusicBandValue());
    for (const FrequencySpectrum::Element &e : spectrum) {
        if (e.frequency < m_lowHz || e.frequency >= m_highHz)
            continue;
        const int band = bandIndexOf(e.frequency);
        if (band < 0 || band >= m_bandValues.size())
            continue;
        MusicBandValue &v = m_bandValues[band];
        v.value = std::max(v.value, e.amplitude);
        v.clipped = v.clipped || e.clipped;
    }
    spectrumToLevels(cells);
}

void MusicLevels::spectrumToLevels(Cells &cells)
{
    int first = 0;
    for (int b = 0; b < m_bandValues.size(); ++b) {
        const int count = m_columnsPerBand.value(b);
        fillColumnLevels(cells, levelOf(m_bandValues[b].value), first, count);
        first += count;
    }
}

void MusicLevels::fillColumnLevels(Cells &cells, int level, int firstColumn, int columnCount)
{
    for (int i = 0; i < ZeblinLightRows; ++i) {
        const int row = ZeblinLightRows - 1 - i;
        for (int column = firstColumn; column < firstColumn + columnCount; ++column) {
            if (column < 0 || column >= ZeblinLightColumns)
                continue;
            LightFrameRecord &cell = cells[row][column];
            if (i <= level) {
                cell.level = 255;
                cell.fadeState = i == level ? 2 : 0;
                cell.effectValue = level;
            } else {
                cell.level = 0;
                cell.fadeState = 0;
                cell.effectValue = 0;
            }
        }
    }
}

void MusicLevels::stepMusicFrame(Cells &cells, QColor *preview, const LightRgb &bottom, int darkerFactor)
{
    m_columnLevels.clear();
    m_columnIntensities.clear();
    const bool blackBottom = bottom.red == 0 && bottom.green == 0 && bottom.blue == 0;
    for (int column = 0; column < ZeblinLightColumns; ++column) {
        bool listed = false;
        for (int row = 0; row < ZeblinLightRows; ++row) {
            LightFrameRecord &cell = cells[row][column];
            if (stepFade(cell.level, FadeStep, quint8(cell.fadeState)) != 0) {
                cell.fadeState = 0;
                if (row < ZeblinLightRows - 1)
                    cells[row + 1][column].fadeState = 2;
            }
            const int e = cell.effectValue == 0 ? 0 : cell.level;
            if (!listed && cell.effectValue > 0) {
                m_columnLevels.append(cell.effectValue);
                m_columnIntensities.append(cell.level);
                listed = true;
            }
            if (!listed && row == ZeblinLightRows - 1) {
                m_columnLevels.append(0);
                m_columnIntensities.append(0);
            }
            const int r = (cell.red * e + (255 - e) * bottom.red) / 256;
            const int g = (cell.green * e + (255 - e) * bottom.green) / 256;
            const int b = (cell.blue * e + (255 - e) * bottom.blue) / 256;
            int alpha = 180;
            if (blackBottom)
                alpha = r == 0 && g == 0 && b == 0 ? 0 : std::min(cell.level, 200);
            QColor colour(std::clamp(r, 0, 255), std::clamp(g, 0, 255), std::clamp(b, 0, 255),
                          std::clamp(alpha, 0, 255));
            preview[row * ZeblinLightColumns + column] = colour.darker(darkerFactor);
        }
    }
}

void MusicLevels::initMusicColours(Cells &cells, QColor *preview, bool fullColour, const LightRgb &top) const
{
    for (int row = 0; row < ZeblinLightRows; ++row) {
        for (int column = 0; column < ZeblinLightColumns; ++column) {
            LightFrameRecord &cell = cells[row][column];
            cell = LightFrameRecord {};
            if (fullColour) {
                const QColor c = BandColourTable::colour(m_bandTable, m_columnBands.value(column));
                cell.red = c.red();
                cell.green = c.green();
                cell.blue = c.blue();
            } else {
                cell.red = std::clamp(int(top.red), 0, 255);
                cell.green = std::clamp(int(top.green), 0, 255);
                cell.blue = std::clamp(int(top.blue), 0, 255);
            }
            preview[row * ZeblinLightColumns + column] = QColor(cell.red, cell.green, cell.blue);
        }
    }
}
