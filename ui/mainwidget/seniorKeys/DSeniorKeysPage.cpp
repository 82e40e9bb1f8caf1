#include "ui/mainwidget/seniorKeys/DSeniorKeysPage.h"
#include "ui_DSeniorKeysPage.h"

#include "app/StoreFileAside.h"
#include "app/ThemeSheets.h"
#include "app/keyfunction/SeniorKeyRecord.h"
#include "app/widgets/AccessibleControls.h"
#include "app/widgets/ArrowWidget.h"
#include "app/widgets/CbNotice.h"
#include "app/widgets/ThemedDialogs.h"
#include "platform/TranslucentWindows.h"
#include "platform/ZeblinLog.h"
#include "ui/mainwidget/seniorKeys/DAllKeysShowPage.h"
#include "ui/mainwidget/seniorKeys/DDksShowWidget.h"
#include "ui/mainwidget/seniorKeys/DSeniorKeyEventListItem.h"
#include "ui/mainwidget/seniorKeys/DSeniorKeysRecordExplainDia.h"
#include "app/widgets/ExplainButton.h"
#include "ui/mainwidget/seniorKeys/DStrokeConfigView.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollArea>
#include <QTimer>

#include <cstring>

using namespace SeniorKeyRecord;

namespace {

QString css(const QString &colour)
{
    return ThemeColourRecord::styleColour(colour);
}

// The link a stage label shows; %1 its text, %2 the link colour, %3 the font family.
const char linkTemplate[] =
    "<span style=\"font-family:\"%3\";font-size:12pt; color:#ff6666;\"></span><a href=\"Company|%1|\">"
    "<span style=\"font-size:8pt; text-decoration:underline; color:rgb(%2);\">%1</span>";

// The slot buttons' border and the room the style keeps beside their text, each side.
constexpr int slotTextInset = 5;

void logSave(const char *what, bool ok)
{
    qCDebug(zeblinLog).noquote() << QString::fromLatin1(what) + (ok ? QStringLiteral(" Modify successful")
                                                                     : QStringLiteral(" Modify faliled"));
}

} // namespace

DSeniorKeysPage::DSeniorKeysPage(QWidget *parent)
    : QDialog(parent)
    , m_ui(new Ui::DSeniorKeysPage)
{
    std::memset(&m_current, 0, sizeof m_current);
    m_ui->setupUi(this);

    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_DeleteOnClose);
    TranslucentWindows::apply(this, ThemedDialogs::windowFill());
    setFixedSize(930, 590);

    m_notice = new CbNotice(this);
    m_notice->setFontPixelSize(14);

    m_ui->label_Title->setText(tr("Senior Keys"));
    // What taskbars and window lists show: the title the window shows.
    setWindowTitle(m_ui->label_Title->text());
    m_ui->pushButton_NewCreate->setText(tr("Create"));
    m_ui->radioButton_SingleKey->setText(tr("Single Key"));
    m_ui->radioButton_CombinationKeys->setText(tr("Key Combination"));
    m_ui->label_9->setText(tr("Hold"));
    m_ui->label_10->setText(tr("Click"));
    m_ui->label_13->setText(tr("Hold Duration"));
    m_ui->label_TipInfo->setText(tr("Senior keys is empty"));
    m_ui->label_MT_Explain->setText(
        tr("The key have two functions: holding down the key is one type, and clicking the key is one type."));
    m_ui->label_TGL_Explain->setText(tr("Click this key to switch continuous triggering on or off."));

    DDataManager::getInstance()->getSeniorKeyXmlPath(m_xmlPath);

    for (QToolButton *button : slotButtons())
        setSlotText(button, QString());
    // The four keys of a DKS record and the four stages of a stroke above them.
    for (int i = 0; i < 4; ++i)
        slotButtons().at(i)->setAccessibleName(QObject::tr("Key %1").arg(i + 1));
    m_ui->pushButton_Close->setAccessibleName(QObject::tr("Close"));
    // The list of records takes the focus too.
    m_ui->scrollArea_2->setAccessibleName(QObject::tr("Senior key records"));
    // The two question marks explain different things.
    m_ui->toolButton_ExplainInfo->setAccessibleName(QObject::tr("Explain key selection"));
    m_ui->toolButton_ExplainInfo02->setAccessibleName(QObject::tr("Explain advanced key kinds"));
    m_ui->toolButton_ExplainInfo->setAccessibleDescription(DSeniorKeysRecordExplainDia::text(1));
    m_ui->toolButton_ExplainInfo02->setAccessibleDescription(DSeniorKeysRecordExplainDia::text(2));
    m_ui->stackedWidget_2->setCurrentWidget(m_ui->page_DKS);
    // Tab goes to the picker's keys, which scroll into view, not to the area around them.
    m_ui->scrollArea_3->setFocusPolicy(Qt::NoFocus);

    MySlider *slider = m_ui->horizontalSlider_HoldDuration;
    slider->setMaximum(100);
    slider->setMinimum(1);
    slider->setValue(1);
    slider->setHandleHitZone(0, 15);
    slider->setAccessibleName(m_ui->label_13->text());
    slider->setValueText([](int value) { return QStringLiteral("%1ms").arg(value * 10); }, true);
    connect(slider, &QSlider::valueChanged, this, &DSeniorKeysPage::onSliderHoldDurationValue);
    // Saved when the handle, or the key that moved it, is let go.
    connect(slider, &MySlider::valueCommitted, this, &DSeniorKeysPage::onSliderHoldDurationReleased);
    m_ui->label_HoldDuration->setText(QStringLiteral("10ms"));

    for (QToolButton *button : slotButtons())
        button->installEventFilter(this);
    m_ui->toolButton_ExplainInfo->installEventFilter(this);
    m_ui->toolButton_ExplainInfo02->installEventFilter(this);
    ExplainButton::attach(m_ui->toolButton_ExplainInfo, [this] {
        showPickModeHelp();
        return m_explainPopup.data();
    });
    ExplainButton::attach(m_ui->toolButton_ExplainInfo02, [this] {
        showKindHelp();
        return m_explainPopup.data();
    });

    auto *kinds = new QButtonGroup(this);
    kinds->setExclusive(true);
    kinds->addButton(m_ui->radioButton_DKS, SeniorKeyDks);
    kinds->addButton(m_ui->radioButton_MT, SeniorKeyMt);
    kinds->addButton(m_ui->radioButton_TGL, SeniorKeyTgl);
    m_ui->radioButton_DKS->setChecked(true);
    connect(kinds, &QButtonGroup::idClicked, this, &DSeniorKeysPage::onOperateTypeChanged);

    auto *dksSlots = new QButtonGroup(this);
    dksSlots->setExclusive(true);
    for (int n = 0; n < 4; ++n)
        dksSlots->addButton(slotButtons().at(n), n + 1);
    m_ui->toolButton_SeniorKey01->setChecked(true);
    connect(dksSlots, &QButtonGroup::idClicked, this, &DSeniorKeysPage::onSksSelKeyChanged);

    auto *mtSlots = new QButtonGroup(this);
    mtSlots->setExclusive(true);
    mtSlots->addButton(m_ui->toolButton_HoldKey, 1);
    mtSlots->addButton(m_ui->toolButton_ClickKey, 2);
    m_ui->toolButton_HoldKey->setChecked(true);
    connect(mtSlots, &QButtonGroup::idClicked, this, &DSeniorKeysPage::onMtSelKeyChanged);

    m_operateType = SeniorKeyDks;
    m_currentSlotButton = m_ui->toolButton_SeniorKey01;
    m_selectedSlot = 1;

    applySeniorKeysStyle();

    m_ui->label_Stroke01->setText(QStringLiteral("1.0mm"));
    m_ui->label_Stroke04->setText(QStringLiteral("1.0mm"));
    nameStages({m_ui->label_Stroke01->text(), m_ui->label_Stroke02->text(), m_ui->label_Stroke03->text(),
                m_ui->label_Stroke04->text()});
    setStrokeLink(m_ui->label_Stroke01);
    setStrokeLink(m_ui->label_Stroke04);
    connect(m_ui->label_Stroke01, &QLabel::linkActivated, this, &DSeniorKeysPage::onLickActivited_Stroke01,
            Qt::DirectConnection);
    connect(m_ui->label_Stroke04, &QLabel::linkActivated, this, &DSeniorKeysPage::onLickActivited_Stroke04,
            Qt::DirectConnection);

    QTimer::singleShot(200, this, &DSeniorKeysPage::onLoadDksPage);
}

DSeniorKeysPage::~DSeniorKeysPage()
{
    // The help pop-up has no parent; it goes with the page. Hiding first sends the slots
    // their Leave events while the members still live.
    delete m_explainPopup;
    hide();
    delete m_ui;
}

ArrowWidget *DSeniorKeysPage::explainPopup() const
{
    return m_explainPopup;
}

// ---- loading and the list

void DSeniorKeysPage::onScrollSheetSet()
{
    m_ui->widget_5->setStyleSheet(m_scrollBarStyle);
    m_ui->widget_6->setStyleSheet(m_scrollBarStyle);
}

void DSeniorKeysPage::onLoadDksPage()
{
    m_dksWidget = new DDksShowWidget(m_ui->widget_DksDrawPage);
    connect(m_dksWidget, &DDksShowWidget::sigDksPageMouseMovePointXY, this, &DSeniorKeysPage::onDksPageMouseMovePointXY);
    connect(m_dksWidget, &DDksShowWidget::sigTheSeniorKeyInfoStuNeedUpdate_DKS, this,
            &DSeniorKeysPage::onTheSeniorKeyInfoStuNeedUpdate_DKS);
    m_ui->horizontalLayout_8->addWidget(m_dksWidget);
    // Shown with the list, not one event later as a layout would.
    m_dksWidget->show();
    m_dksWidget->setAccessibleName(tr("DKS actions"));
    m_dksWidget->setRowKeys(dksRowKeys());
    m_dksWidget->setStageTravels(m_stageTravels);
    m_dksWidget->setGeometryGrid(m_ui->widget_DksDrawPage->width(), m_ui->widget_DksDrawPage->height());

    m_keyNameMap.clear();
    m_allKeysPage = new DAllKeysShowPage(m_ui->scrollAreaWidgetContents_3);
    connect(m_allKeysPage, &DAllKeysShowPage::sigKeyListClicked, this, &DSeniorKeysPage::onKeyListClicked);
    connect(m_allKeysPage, &DAllKeysShowPage::sigAllKeysInfoAlreadyLoadedA, this,
            &DSeniorKeysPage::onAllKeysInfoAlreadyLoaded);
    m_ui->verticalLayout_16->addWidget(m_allKeysPage);
    m_allKeysPage->show();
    // Laid out now, not from the event loop: until the scroll area gives the picker the height
    // its rows of keys need, each section keeps the height of an empty one and its last rows
    // lie under the next heading.
    m_ui->verticalLayout_16->activate();
    QEvent relayout(QEvent::LayoutRequest);
    QCoreApplication::sendEvent(m_ui->scrollArea_3, &relayout);
    m_keyNameMap = m_allKeysPage->getAllKeysMap();

    // An unreadable file found at opening is kept aside and made anew, so the dialog works
    // on an empty one; one that breaks behind the open dialog is left alone.
    const QString kept = StoreFileAside::renewUnreadable(m_xmlPath, StoreFileAside::Kind::SeniorKeys);
    reloadSeniorKeyList();
    if (!kept.isEmpty())
        showNotice(StoreFileAside::keptAsideText(StoreFileAside::Kind::SeniorKeys, kept));
}

void DSeniorKeysPage::clearSeniorKeyList()
{
    m_listLayout = m_ui->verticalLayout_11;
    for (int n = m_listLayout->count() - 1; n > 0; --n) {
        QLayoutItem *item = m_listLayout->takeAt(0);
        if (QWidget *widget = item->widget()) {
            widget->hide();
            widget->deleteLater();
        }
        delete item;
    }
}

void DSeniorKeysPage::reloadSeniorKeyList()
{
    clearSeniorKeyList();
    m_currentItem = nullptr;

    std::vector<SeniorKeyInfo> records;
    if (!(CZeblinXML_SeniorKey_SelectAllInfoItem(m_xmlPath, &records) & 0xff)) {
        qCDebug(zeblinLog) << "SelectAllInfo faliled";
        m_ui->label_EventTotalNum->setText(QStringLiteral("0/%1").arg(maxSeniorKeys));
        m_eventItems.clear();
        return;
    }
    m_seniorKeys.clear();
    m_eventItems.clear();

    if (records.empty()) {
        m_ui->stackedWidget_Left->setCurrentWidget(m_ui->page_EmptyTipAll);
    } else {
        m_ui->stackedWidget_Left->setCurrentWidget(m_ui->page_SeniorKesOperate);
        m_seniorKeys = recordsById(records);
    }

    for (auto it = m_seniorKeys.cbegin(); it != m_seniorKeys.cend(); ++it) {
        auto *row = new DSeniorKeyEventListItem(m_ui->scrollAreaWidgetContents_2);
        row->setKeyNameMap(m_keyNameMap);
        row->setItemInfo(it.value());
        connect(row, &DSeniorKeyEventListItem::sigDeleteSeniorKeyEventItem, this,
                &DSeniorKeysPage::onDeleteSeniorKeyEventItem);
        connect(row, &DSeniorKeyEventListItem::sigSeniorKeyEventItemClick, this,
                &DSeniorKeysPage::onSeniorKeyEventItemClick);
        m_listLayout->insertWidget(m_listLayout->count() - 1, row, 0);
        m_eventItems.insert(it.key(), row);
        if (!m_currentItem)
            m_currentItem = row;
    }
    if (m_currentItem)
        selectSeniorKey(m_seniorKeys.firstKey());

    qCDebug(zeblinLog) << "SelectAllInfo successful";
    m_ui->label_EventTotalNum->setText(QStringLiteral("%1/%2").arg(m_seniorKeys.size()).arg(maxSeniorKeys));
}

// ---- selection

void DSeniorKeysPage::onSeniorKeyEventItemClick(int bindingIndex)
{
    if (auto *row = qobject_cast<DSeniorKeyEventListItem *>(sender()))
        m_currentItem = row;
    selectSeniorKey(bindingIndex);
}

void DSeniorKeysPage::selectSeniorKey(int id)
{
    for (auto it = m_eventItems.cbegin(); it != m_eventItems.cend(); ++it)
        it.value()->setSelected(it.value() == m_currentItem);
    for (QToolButton *button : {m_ui->toolButton_SeniorKey01, m_ui->toolButton_SeniorKey02, m_ui->toolButton_SeniorKey03,
                                m_ui->toolButton_SeniorKey04, m_ui->toolButton_HoldKey, m_ui->toolButton_ClickKey,
                                m_ui->toolButton_TglKey})
        setSlotText(button, QString());
    m_current = m_seniorKeys.value(id);
    showSeniorKeyInfo(m_current);
    m_selectedSlot = 1;

    QToolButton *first = nullptr;
    QWidget *page = nullptr;
    switch (m_current.type) {
    case SeniorKeyDks:
        first = m_ui->toolButton_SeniorKey01;
        page = m_ui->page_DKS;
        break;
    case SeniorKeyMt:
        first = m_ui->toolButton_HoldKey;
        page = m_ui->page_MT;
        break;
    case SeniorKeyTgl:
        first = m_ui->toolButton_TglKey;
        page = m_ui->page_TGL;
        break;
    default:
        // A kind this editor does not know: no editor page of its own.
        return;
    }
    first->setChecked(true);
    m_currentSlotButton = first;
    m_ui->stackedWidget_2->setCurrentWidget(page);
}

void DSeniorKeysPage::setSlotText(QToolButton *button, const QString &name)
{
    // A long name (a combination on a 60 px DKS slot) is cut in the middle, never at its
    // ends; the tool tip holds the whole name.
    const int room = qMin(button->width(), button->maximumWidth()) - 2 * slotTextInset;
    button->setText(button->fontMetrics().elidedText(name, Qt::ElideMiddle, room));
    button->setToolTip(name);
    if (m_dksWidget)
        m_dksWidget->setRowKeys(dksRowKeys());
}

QStringList DSeniorKeysPage::dksRowKeys() const
{
    QStringList keys;
    for (int n = 0; n < 4; ++n)
        keys << slotButtons().at(n)->toolTip();
    return keys;
}

void DSeniorKeysPage::nameStages(const QStringList &travels)
{
    // The stage buttons above the grid say the travel each stage stands at.
    const QString stages[] = {QObject::tr("Light Press"), QObject::tr("Heavy Press"),
                              QObject::tr("Released from the bottom"), QObject::tr("Fully released")};
    QToolButton *buttons[] = {m_ui->toolButton_StrokeTip01, m_ui->toolButton_StrokeTip02,
                              m_ui->toolButton_StrokeTip03, m_ui->toolButton_StrokeTip04};
    for (int n = 0; n < 4; ++n)
        buttons[n]->setAccessibleName(stages[n] + QLatin1Char(' ') + travels.value(n));
    m_stageTravels = travels;
    if (m_dksWidget)
        m_dksWidget->setStageTravels(travels);
}

QString DSeniorKeysPage::keyTextToDisplayName(const QString &keyText) const
{
    return SeniorKeyRecord::keyTextToDisplayName(keyText.toLatin1(), m_keyNameMap);
}

void DSeniorKeysPage::showSeniorKeyInfo(const SeniorKeyInfo &info)
{
    const auto shown = [&](int slot) { return keyTextToDisplayName(QString::fromLatin1(keyText(info, slot))); };
    switch (info.type) {
    case SeniorKeyDks:
        setSlotText(m_ui->toolButton_SeniorKey01, shown(0));
        setSlotText(m_ui->toolButton_SeniorKey02, shown(1));
        setSlotText(m_ui->toolButton_SeniorKey03, shown(2));
        setSlotText(m_ui->toolButton_SeniorKey04, shown(3));
        showStrokeLabels(info);
        if (m_dksWidget)
            m_dksWidget->setSeniorKeyInfo(info);
        break;
    case SeniorKeyMt:
        setSlotText(m_ui->toolButton_HoldKey, shown(0));
        setSlotText(m_ui->toolButton_ClickKey, shown(1));
        m_ui->horizontalSlider_HoldDuration->setValue(info.holdMs / 10);
        m_ui->label_HoldDuration->setText(QStringLiteral("%1ms").arg(info.holdMs));
        break;
    case SeniorKeyTgl:
        setSlotText(m_ui->toolButton_TglKey, info.tglKeySet == 1 ? shown(0) : QString());
        break;
    default:
        break;
    }
}

void DSeniorKeysPage::showStrokeLabels(const SeniorKeyInfo &info)
{
    QLabel *labels[] = {m_ui->label_Stroke01, m_ui->label_Stroke02, m_ui->label_Stroke03, m_ui->label_Stroke04};
    QStringList travels;
    for (int n = 0; n < 4; ++n) {
        travels << DStrokeConfigView::valueText(info.stroke[n]);
        labels[n]->setText(travels.last());
    }
    nameStages(travels);
    setStrokeLink(m_ui->label_Stroke01);
    setStrokeLink(m_ui->label_Stroke04);
}

void DSeniorKeysPage::setStrokeLink(QLabel *label)
{
    label->setText(QString::fromLatin1(linkTemplate).arg(label->text(), m_linkColour, m_linkFontFamily));
    label->setAlignment(Qt::AlignCenter);
}

// ---- the kind selector and the slot groups

void DSeniorKeysPage::onOperateTypeChanged(int index)
{
    m_operateType = index;
}

void DSeniorKeysPage::onSksSelKeyChanged(int index)
{
    if (index < 1 || index > 4)
        return;
    m_selectedSlot = index;
    m_currentSlotButton = slotButtons().at(index - 1);
}

void DSeniorKeysPage::onMtSelKeyChanged(int index)
{
    if (index != 1 && index != 2)
        return;
    m_selectedSlot = index;
    m_currentSlotButton = index == 1 ? m_ui->toolButton_HoldKey : m_ui->toolButton_ClickKey;
}

void DSeniorKeysPage::onAllKeysInfoAlreadyLoaded()
{
    if (m_allKeysPage)
        m_keyNameMap = m_allKeysPage->getAllKeysMap();
}

void DSeniorKeysPage::onDksPageMouseMovePointXY(int, int)
{
}

// ---- create, delete

void DSeniorKeysPage::showNotice(const QString &text)
{
    m_notice->showNotice(text, rect().center());
}

void DSeniorKeysPage::on_pushButton_NewCreate_clicked()
{
    if (m_seniorKeys.size() >= maxSeniorKeys) {
        showNotice(tr("The number of senior keys has reached the maximum"));
        return;
    }
    const SeniorKeyInfo record = newRecord(m_operateType, nextId(m_seniorKeys));
    if (CZeblinXML_SeniorKey_AddInfoItem(m_xmlPath, m_operateType, record) & 0xff) {
        m_listChanged = true;
        showNotice(tr("Create senior keys successful"));
        qCDebug(zeblinLog) << "Add successful";
        reloadSeniorKeyList();
    } else {
        qCDebug(zeblinLog) << "Add faliled";
    }
}

void DSeniorKeysPage::onDeleteSeniorKeyEventItem(int keyType, int bindingIndex)
{
    if (CZeblinXML_SeniorKey_DeleteInfoItem(m_xmlPath, keyType, bindingIndex) & 0xff) {
        m_listChanged = true;
        showNotice(tr("Delete senior keys successful"));
        qCDebug(zeblinLog) << "Delete successful";
        reloadSeniorKeyList();
    } else {
        qCDebug(zeblinLog) << "Delete faliled";
    }
}

// ---- hover, help

bool DSeniorKeysPage::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::KeyPress) {
        // Delete or Backspace on a key slot empties it, as a right click does.
        const int key = static_cast<QKeyEvent *>(event)->key();
        const int slot = slotButtons().indexOf(qobject_cast<QToolButton *>(watched)) + 1;
        if (slot > 0 && (key == Qt::Key_Delete || key == Qt::Key_Backspace)) {
            clearSlot(slot, "[Delete] slot");
            return true;
        }
    }
    if (type == QEvent::Enter || type == QEvent::Leave) {
        if (const int slot = slotButtons().indexOf(qobject_cast<QToolButton *>(watched)) + 1)
            m_hoveredSlot = type == QEvent::Enter ? slot : -1;
        if (watched == m_ui->toolButton_ExplainInfo || watched == m_ui->toolButton_ExplainInfo02) {
            if (type == QEvent::Leave) {
                if (m_explainPopup)
                    m_explainPopup->hide();
            } else if (watched == m_ui->toolButton_ExplainInfo) {
                showPickModeHelp();
            } else {
                showKindHelp();
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

void DSeniorKeysPage::showPickModeHelp()
{
    showHelp(1, m_ui->toolButton_ExplainInfo, 353, 360);
}

void DSeniorKeysPage::showKindHelp()
{
    showHelp(2, m_ui->toolButton_ExplainInfo02, 193, 200);
}

void DSeniorKeysPage::showHelp(int type, QToolButton *button, int arrowX, int offsetX)
{
    // A hidden pop-up is never shown again.
    if (m_explainPopup)
        m_explainPopup->deleteLater();
    auto *help = new DSeniorKeysRecordExplainDia(type, this);
    help->setWindowOpacity(1.0);
    auto *popup = new ArrowWidget(0);
    popup->setWindowTitle(button->accessibleName());
    popup->setWidgetSize(395, 320);
    popup->setArrowStartX(arrowX);
    popup->setCenterWidget(help);
    // The dialog's own panel colour, on which the help text reads in every theme.
    const QColor ground = ThemeColourRecord::colour(DDataManager::getInstance()->getThemeColors().MacroRightBgColor);
    popup->setBackgroundColor(ground.red(), ground.green(), ground.blue());
    m_explainPopup = popup;
    const QPoint g = button->mapToGlobal(QPoint(button->width() / 2, button->height()));
    popup->move(g - QPoint(offsetX, button->height() - 11));
    popup->show();
}

// ---- closing

void DSeniorKeysPage::on_pushButton_Close_clicked()
{
    if (m_listChanged)
        DDataManager::getInstance()->emitSeniorKeysListChanged();
    emit sigSeniorKeysPageClose();
    close();
}

void DSeniorKeysPage::reject()
{
    on_pushButton_Close_clicked();
}

void DSeniorKeysPage::closeEvent(QCloseEvent *event)
{
    qCDebug(zeblinLog) << "------------------------- *** [DSeniorKeysPage] closeEvent *** -------------------------";
    event->accept();
}

// ---- editing the selected record

void DSeniorKeysPage::saveCurrent(const char *what, bool updateRow)
{
    if (updateRow && m_currentItem)
        m_currentItem->setItemInfo(m_current);
    m_seniorKeys.insert(m_current.id, m_current);
    // A refused write leaves the change on screen; the next load shows the stored state.
    logSave(what, CZeblinXML_SeniorKey_ModifyInfoItem(m_xmlPath, m_current.type, m_current) & 0xff);
}

void DSeniorKeysPage::fillSelectedSlot(const QByteArray &text, const char *what)
{
    switch (m_current.type) {
    case SeniorKeyDks:
        setKeyText(&m_current, m_selectedSlot - 1, text);
        if (m_dksWidget)
            m_dksWidget->setSeniorKeyInfo(m_current);
        break;
    case SeniorKeyMt:
        setKeyText(&m_current, m_selectedSlot - 1, text);
        break;
    case SeniorKeyTgl:
        m_current.tglKeySet = 1;
        setKeyText(&m_current, 0, text);
        break;
    default:
        break;
    }
    saveCurrent(what);
    // The focus stands on the key list: a screen reader hears the slot take the key.
    if (m_currentSlotButton) {
        const QString slot = m_currentSlotButton->accessibleName();
        const QString key = m_currentSlotButton->toolTip();
        AccessibleControls::announce(this, slot.isEmpty() ? key : tr("%1: %2").arg(slot, key));
    }
}

void DSeniorKeysPage::onKeyListClicked(int keyDec, QString keyCharacter)
{
    if (!m_currentItem)
        return;
    if (m_ui->radioButton_SingleKey->isChecked()) {
        setSlotText(m_currentSlotButton, keyCharacter);
        fillSelectedSlot(singleKeyText(keyDec), "DKS [SingleKey] K1K2K3K4");
    } else if (m_ui->radioButton_CombinationKeys->isChecked()) {
        recordCombinationKey(keyDec);
    }
}

void DSeniorKeysPage::recordCombinationKey(int keyDec)
{
    if (!m_recording) {
        m_recordedNames.clear();
        m_recordedNameCount = 0;
        m_recordedMask = 0;
        m_recordedKey = 0;
    }
    m_recording = true;
    const int bit = keyDec >= 224 && keyDec <= 231 ? 1 << (keyDec - 224) : 0;
    if (bit == 0) {
        if (m_recordedNameCount == 0)
            return;
        m_recording = false;
        const auto label = m_keyNameMap.constFind(keyDec);
        if (label == m_keyNameMap.constEnd())
            return;
        m_recordedKey = keyDec;
        appendRecordedName(label.value());
        m_recordedNameCount = 0;
        m_recordedNames.clear();
        saveCombinationKey();
        return;
    }
    if (m_recordedNameCount == 2)
        return;
    m_recordedMask |= bit;
    appendRecordedName(modifierNames().at(keyDec - 224));
}

void DSeniorKeysPage::appendRecordedName(const QString &name)
{
    if (m_recordedNames.contains(name))
        return;
    m_recordedNames << name;
    m_recordedNameCount = m_recordedNames.size();
    setSlotText(m_currentSlotButton, m_recordedNames.join(QLatin1Char('+')));
}

void DSeniorKeysPage::saveCombinationKey()
{
    if (m_recordedMask == 0 || m_recordedKey == 0)
        return;
    const QByteArray text = combinationKeyText(m_recordedMask, m_recordedKey);
    m_recordedMask = 0;
    m_recordedKey = 0;
    fillSelectedSlot(text, "DKS [CombinationKeys] K1K2K3K4");
}

void DSeniorKeysPage::mousePressEvent(QMouseEvent *event)
{
    QDialog::mousePressEvent(event);
    if (event->button() == Qt::RightButton)
        clearSlot(m_hoveredSlot, "DKS [SingleKey Qt::RightButton] K1K2K3K4");
}

QList<QToolButton *> DSeniorKeysPage::slotButtons() const
{
    return {m_ui->toolButton_SeniorKey01, m_ui->toolButton_SeniorKey02, m_ui->toolButton_SeniorKey03,
            m_ui->toolButton_SeniorKey04, m_ui->toolButton_HoldKey,     m_ui->toolButton_ClickKey,
            m_ui->toolButton_TglKey};
}

void DSeniorKeysPage::clearSlot(int slot, const char *what)
{
    if (slot < 1 || slot > 7 || !m_currentItem)
        return;
    const int keySlot = slot <= 4 ? slot - 1 : (slot <= 6 ? slot - 5 : 0);
    setKeyText(&m_current, keySlot, QByteArray());
    if (slot == 7)
        m_current.tglKeySet = 0;
    setSlotText(slotButtons().at(slot - 1), QString());
    if (slot <= 4 && m_dksWidget)
        m_dksWidget->setSeniorKeyInfo(m_current);
    saveCurrent(what);
}

void DSeniorKeysPage::onSliderHoldDurationValue(int HoldDurationValue)
{
    m_ui->label_HoldDuration->setText(QStringLiteral("%1ms").arg(HoldDurationValue * 10));
}

void DSeniorKeysPage::onSliderHoldDurationReleased()
{
    if (!m_currentItem)
        return;
    const int value = m_ui->horizontalSlider_HoldDuration->value();
    qCDebug(zeblinLog) << "-------------------------------- [Mouse Released] sliderCurVal:" << value;
    m_current.holdMs = value * 10;
    saveCurrent("DKS [SingleKey SliderHoldDurationReleased] stu.ValueTime");
}

void DSeniorKeysPage::onTheSeniorKeyInfoStuNeedUpdate_DKS()
{
    if (!m_dksWidget)
        return;
    m_current = m_dksWidget->getSeniorKeyInfo();
    saveCurrent("DKS", false);
}

void DSeniorKeysPage::onLickActivited_Stroke01(QString)
{
    openStrokeConfigView();
}

void DSeniorKeysPage::onLickActivited_Stroke04(QString)
{
    openStrokeConfigView();
}

void DSeniorKeysPage::openStrokeConfigView()
{
    // A hidden overlay is never shown again.
    if (m_overlay)
        m_overlay->deleteLater();
    m_overlay = new QWidget(this, Qt::FramelessWindowHint);
    m_overlay->setObjectName(QStringLiteral("widget"));
    m_overlay->setStyleSheet(QStringLiteral("#widget {background-color:rgba(10, 10, 10, 100); border-radius:0px;}"));
    m_overlay->setAttribute(Qt::WA_StyledBackground);
    m_overlay->resize(size());
    m_overlay->raise();
    m_overlay->show();

    auto *view = new DStrokeConfigView(this);
    view->setRecord(m_current);
    connect(view, &DStrokeConfigView::sigTheStrokeConfigViewClose, this, &DSeniorKeysPage::onTheStrokeConfigViewClose);
    connect(view, &DStrokeConfigView::sigTheDKSStrokeStuChanged, this, &DSeniorKeysPage::onTheDKSStrokeStuChanged);
    view->move((width() - view->width()) / 2 + x(), (height() - view->height()) / 2 + y());
    view->setWindowModality(Qt::WindowModal);
    view->show();
}

void DSeniorKeysPage::onTheDKSStrokeStuChanged()
{
    auto *view = qobject_cast<DStrokeConfigView *>(sender());
    if (!view)
        return;
    m_current = view->getRecord();
    if (m_dksWidget)
        m_dksWidget->setSeniorKeyInfo(m_current);
    m_seniorKeys.insert(m_current.id, m_current);
    showStrokeLabels(m_current);
}

void DSeniorKeysPage::onTheStrokeConfigViewClose()
{
    if (m_overlay)
        m_overlay->hide();
}

// ---- theme

void DSeniorKeysPage::applySeniorKeysStyle()
{
    const ThemeColourRecord c = DDataManager::getInstance()->getThemeColors();
    const QString font = c.TextFont;
    // The form's layout has already polished some children with the form's sheets; a new
    // sheet repolishes a widget's children only once the widget itself is polished.
    ensurePolished();
    // Frames draw only what their own sheets give them; the help buttons' text ("...") stays
    // under their picture.
    setStyleSheet(QStringLiteral("QFrame{border: none;}"
                                 "#toolButton_ExplainInfo, #toolButton_ExplainInfo02{color: transparent;}"));

    m_notice->applyTheme(c);

    m_ui->horizontalSlider_HoldDuration->setStyleSheet(
        QStringLiteral("QSlider::groove:horizontal{height: 6px; border: none; border-radius: 3px; background: %2;}"
                       "QSlider::handle:horizontal{width: 16px; height: 16px; margin: -5px 0px -5px 0px;"
                       " border-image: url(:/images/DKS/slider.png);}"
                       "QSlider::sub-page:horizontal{border-radius: 3px; background: %1;}")
            .arg(css(c.TextCheckedColor), css(c.sliderTrack(c.DeviceBorderColor))));

    const QString slotSheet =
        QStringLiteral("QToolButton{color: %1; font: 8pt \"%2\"; border: 1px solid %1; border-radius: 6px;}"
                       "QToolButton:hover, QToolButton:checked{border: 1px solid %3;}"
                       "QToolButton:!checked:!hover{border: 1px solid %1;}")
            .arg(css(c.TextDefaultColor), font, css(c.TextCheckedColor));
    for (QFrame *frame : {m_ui->frame_8, m_ui->frame_13, m_ui->frame_20})
        frame->setStyleSheet(QStringLiteral("#%1{border: none;}").arg(frame->objectName()) + slotSheet);

    m_ui->frame_Bg->setStyleSheet(QStringLiteral("#frame_Bg{border: 1px solid %1; background-color: %2; border-radius: 12px;}")
                                      .arg(css(c.TextCheckedColor), css(c.SettingsTitleColorStart)));
    ThemeSheets::themePictures(m_ui->pushButton_Close, c);
    m_ui->frame_Title->setStyleSheet(
        QStringLiteral("#frame_Title{background-color: %1; border: none; border-bottom: 3px solid %2;"
                       " border-top-left-radius: 12px; border-top-right-radius: 12px;}"
                       "#label_Title{color: %3;}")
            .arg(css(c.SettingsTitleColorStart), css(c.MacroBorderColor), css(c.TextCheckedLabelColor)));
    m_ui->frame_MainConfig->setStyleSheet(
        QStringLiteral("QFrame#frame_MainConfig{border: none; border-bottom-left-radius: 12px; border-bottom-right-radius: 12px;}"));

    m_ui->widget_SeniorKeySetting->setStyleSheet(
        QStringLiteral("#widget_SeniorKeySetting{background-color: %1;}"
                       "QLabel{color: %2; font: 10pt \"%4\";}"
                       "QLineEdit{color: %2; font: 8pt \"%4\"; background-color: %1; border: 1px solid %5; border-radius: 4px;}"
                       "QLineEdit:hover, QLineEdit:pressed{border: 1px solid %3;}"
                       "QPushButton{border-radius: 8px; border: 2px solid %5; background-color: %1; color: %2;}"
                       "QPushButton:hover{border: 2px solid %3;}"
                       "#label_EventTotalNum{font: 12pt \"%4\";}"
                       "#label_Stroke02, #label_Stroke03{font: 8pt \"%4\";}")
            .arg(css(c.MacroRightBgColor), css(c.TextDefaultColor), css(c.TextCheckedColor), font,
                 css(c.MacroBorderColor))
        + ThemeSheets::radioButtons(c));
    m_ui->widget_DksSetting->setStyleSheet(QStringLiteral("QLabel{color: %1;}").arg(css(c.TextDefaultColor)));

    for (QScrollArea *area : {m_ui->scrollArea_2, m_ui->scrollArea_3})
        ThemedDialogs::clearScrollArea(area);

    m_scrollBarStyle = ThemeSheets::scrollBars(c);
    QTimer::singleShot(200, this, &DSeniorKeysPage::onScrollSheetSet);

    const QString divider = QStringLiteral("#%1{border: none; border-%2: 2px solid %3;}");
    m_ui->frame_Left->setStyleSheet(divider.arg(QStringLiteral("frame_Left"), QStringLiteral("right"), css(c.MacroBorderColor)));
    m_ui->frame_TypeSel->setStyleSheet(
        divider.arg(QStringLiteral("frame_TypeSel"), QStringLiteral("bottom"), css(c.MacroBorderColor)));
    m_ui->frame_11->setStyleSheet(divider.arg(QStringLiteral("frame_11"), QStringLiteral("bottom"), css(c.MacroBorderColor)));
    m_ui->frame_SeniorKeyEventList->setStyleSheet(
        divider.arg(QStringLiteral("frame_SeniorKeyEventList"), QStringLiteral("top"), css(c.MacroBorderColor)));
    m_ui->label_TipInfo->setStyleSheet(
        QStringLiteral("QLabel{color: %1; font: 14pt \"%2\";}").arg(css(c.TextCheckedLabelColor), font));
    QFont titleFont = DDataManager::getInstance()->getThemeFont(0);
    titleFont.setPointSize(12);
    m_ui->label_Title->setFont(titleFont);

    const QColor link = ThemeColourRecord::colour(c.TextCheckedLabelColor);
    m_linkColour = QStringLiteral("%1,%2,%3").arg(link.red()).arg(link.green()).arg(link.blue());
    m_linkFontFamily = font;
}
