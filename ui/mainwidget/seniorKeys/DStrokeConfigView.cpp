#include "ui/mainwidget/seniorKeys/DStrokeConfigView.h"
#include "ui_DStrokeConfigView.h"

#include "app/DDataManager.h"
#include "app/ThemeSheets.h"
#include "app/widgets/ThemedDialogs.h"
#include "platform/TranslucentWindows.h"
#include "platform/ZeblinLog.h"

#include <QCloseEvent>
#include <QFontMetrics>

#include <cstring>

namespace {
QString css(const QString &colour)
{
    return ThemeColourRecord::styleColour(colour);
}
} // namespace

DStrokeConfigView::DStrokeConfigView(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DStrokeConfigView)
{
    std::memset(&m_seniorKeyInfo, 0, sizeof m_seniorKeyInfo);
    ui->setupUi(this);
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_DeleteOnClose);
    TranslucentWindows::apply(this, ThemedDialogs::windowFill());
    setFixedSize(460, 150);
    ui->label->setText(tr("Trigger points for DKS actions"));
    setWindowTitle(ui->label->text());

    MySlider *slider = ui->horizontalSlider_StrokeView;
    slider->setRange(1, 36);
    slider->setValue(1);
    slider->setHandleHitZone(10, 4);
    slider->setAccessibleName(ui->label->text());
    slider->setValueText(&DStrokeConfigView::valueText, true);
    ui->label_StrokeView->setText(QStringLiteral("1.0mm"));
    connect(slider, &QSlider::valueChanged, this, &DStrokeConfigView::onSliderStrokeViewValue);
    // Saved when the handle, or the key that moved it, is let go.
    connect(slider, &MySlider::valueCommitted, this, &DStrokeConfigView::onSliderStrokeViewReleased);
    connect(slider, &QSlider::sliderPressed, this, &DStrokeConfigView::onSliderStrokeViewPressed);
    applyTheme();
}

DStrokeConfigView::~DStrokeConfigView()
{
    delete ui;
}

QString DStrokeConfigView::valueText(int value)
{
    return QString::number(value / 10.0, 'f', 1) + QStringLiteral("mm");
}

void DStrokeConfigView::setRecord(SeniorKeyInfo info)
{
    m_seniorKeyInfo = info;
    ui->horizontalSlider_StrokeView->setValue(info.stroke[0]);
    // The slider holds a trigger point outside 0.1 to 3.6 mm at its end; the label shows
    // what a release would store.
    ui->label_StrokeView->setText(valueText(ui->horizontalSlider_StrokeView->value()));
}

void DStrokeConfigView::onSliderStrokeViewValue(int Value)
{
    ui->label_StrokeView->setText(valueText(Value));
}

void DStrokeConfigView::onSliderStrokeViewPressed()
{
    qCDebug(zeblinLog) << "--------------- DKS trigger point slider pressed -----------------";
}

void DStrokeConfigView::onSliderStrokeViewReleased()
{
    const int v = ui->horizontalSlider_StrokeView->value();
    m_seniorKeyInfo.stroke[0] = v;
    m_seniorKeyInfo.stroke[3] = v;
    char path[DDataManager::PathBufferSize] = {};
    DDataManager::getInstance()->getSeniorKeyXmlPath(path);
    if (CZeblinXML_SeniorKey_ModifyInfoItem(path, m_seniorKeyInfo.type, m_seniorKeyInfo) & 0xff) {
        qCDebug(zeblinLog) << "--------------- Modify DKS trigger points successful -----------------";
        emit sigTheDKSStrokeStuChanged();
    } else {
        qCDebug(zeblinLog) << "--------------- Modify DKS trigger points faliled -----------------";
    }
}

void DStrokeConfigView::on_pushButton_Close_clicked()
{
    emit sigTheStrokeConfigViewClose();
    close();
}

void DStrokeConfigView::closeEvent(QCloseEvent *event)
{
    event->accept();
}

void DStrokeConfigView::applyTheme()
{
    DDataManager *data = DDataManager::getInstance();
    const ThemeColourRecord colours = data->getThemeColors();
    setStyleSheet(QStringLiteral("QFrame{border: none;} QLabel{color: %1;}").arg(css(colours.TextDefaultColor)));
    ui->frame_Title->setStyleSheet(ThemeSheets::themedPictures(
        colours, QStringLiteral("#frame_Title{background-color: %1; border: none; border-bottom: 3px solid %2;"
                                " border-top-left-radius: 12px; border-top-right-radius: 12px;}"
                                "#pushButton_Close{border-image: url(:/images/mainpage/closeWindowDef.png);}"
                                "#pushButton_Close:hover, #pushButton_Close:pressed"
                                "{border-image: url(:/images/mainpage/closeWindowSel.png);}")
                     .arg(css(colours.SettingsTitleColorStart), css(colours.MacroBorderColor))));
    ui->frame_Bg666->setStyleSheet(
        QStringLiteral("#frame_Bg666{border: 1px solid %1; background-color: %2; border-radius: 12px;}")
            .arg(css(colours.TextCheckedColor), css(colours.SettingsTitleColorStart)));
    ui->horizontalSlider_StrokeView->setStyleSheet(
        QStringLiteral("QSlider::groove:horizontal{height: 6px; border: none; border-radius: 3px; background: %1;}"
                       "QSlider::handle:horizontal{width: 16px; height: 16px; margin: -5px 0px;"
                       " border-image: url(:/images/DKS/slider.png);}"
                       "QSlider::sub-page:horizontal{border-radius: 3px; background: %2;}")
            .arg(css(colours.sliderTrack(colours.DeviceBorderColor)), css(colours.TextCheckedColor)));
    QFont font = data->getThemeFont(1);
    font.setPointSize(12);
    ui->label->setFont(font);
    ui->label_StrokeView->setFont(font);
    // The value label keeps its width of 55 unless the theme font needs more for "0.0mm".
    const int valueWidth = QFontMetrics(font).horizontalAdvance(QStringLiteral("0.0mm")) + 4;
    ui->label_StrokeView->setFixedWidth(qMax(55, valueWidth));
}
