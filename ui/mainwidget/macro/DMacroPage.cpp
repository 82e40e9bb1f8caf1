#include "DMacroPage.h"
#include "ui_DMacroPage.h"

#include "DCatchKeyAndMouseItem.h"
#include "DDataManager.h"
#include "DFileChooser.h"
#include "DMacroListItem.h"
#include "app/keyfunction/KeyRecord.h"
#include "app/StoreFileAside.h"
#include "app/ThemeSheets.h"
#include "app/hooks/GlobalHooks.h"
#include "app/widgets/AccessibleControls.h"
#include "app/widgets/CaptureArming.h"
#include "app/widgets/FocusChain.h"
#include "app/widgets/LayoutRows.h"
#include "widgets/CbNotice.h"
#include "app/widgets/ThemedDialogs.h"
#include "platform/TranslucentWindows.h"

#include "platform/ZeblinLog.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QDebug>
#include <QIntValidator>
#include <QKeyEvent>
#include <QRegExpValidator>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>

namespace {
QString css(const QString &colour)
{
    return ThemeColourRecord::styleColour(colour);
}

QFont themeFont(int kind, int pointSize)
{
    QFont font = DDataManager::getInstance()->getThemeFont(kind);
    font.setPointSize(pointSize);
    return font;
}

// The key of the hooks' naming (Space, Return, keypad Enter) a key typed on the record button
// starts or stops a recording with; 0 for any other key or with a modifier held.
int recordStopKey(const QKeyEvent *event)
{
    if (event->modifiers() & ~Qt::KeypadModifier)
        return 0;
    switch (event->key()) {
    case Qt::Key_Space: return 0x20;
    case Qt::Key_Return: return 999;
    case Qt::Key_Enter: return 998;
    default: return 0;
    }
}

void clearRows(QVBoxLayout *layout)
{
    LayoutRows::clearBeforeSpacer(layout);
}
} // namespace

DMacroPage::DMacroPage(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::DMacroPage)
{
    ui->setupUi(this);

    ui->pushButton_Import->setToolTip(tr("Import"));
    ui->pushButton_Add->setToolTip(tr("Create"));
    ui->pushButton_ClearMacroLst->setToolTip(tr("Clear"));
    ui->pushButton_MoveUp->setToolTip(tr("Up"));
    ui->pushButton_MoveDown->setToolTip(tr("Down"));
    ui->retranslateUi(this);
    // What taskbars and window lists show: the title the window shows.
    setWindowTitle(ui->label_Title->text());
    // The picture buttons are named by their tips.
    for (QPushButton *button : {ui->pushButton_Import, ui->pushButton_Add, ui->pushButton_ClearMacroLst,
                                ui->pushButton_MoveUp, ui->pushButton_MoveDown})
        button->setAccessibleName(button->toolTip());
    ui->pushButton_Close->setAccessibleName(QObject::tr("Close"));
    // The lists take the focus too: named by their headings.
    ui->scrollArea_2->setAccessibleName(ui->label_MacroGroup->text());
    ui->scrollArea_3->setAccessibleName(ui->label_12->text());
    ui->pushButton_2->setAccessibleName(QObject::tr("Delay"));
    ui->lineEdit_PressKey->setAccessibleName(tr("Press Key"));
    ui->lineEdit_EnterKey->setAccessibleName(tr("Please enter a key"));
    ui->lineEdit_DelayNum->setAccessibleName(tr("Delay"));
    ui->lineEdit_DefaultDelayNum->setAccessibleName(tr("Default delay"));
    ui->lineEdit_EnterDelayNum->setAccessibleName(tr("Please enter delay number"));
    // The insert and property panels show the same choices: their names say which panel
    // a radio button is in.
    ui->radioButton_Key->setAccessibleName(tr("Insert keyboard event"));
    ui->radioButton_Mouse->setAccessibleName(tr("Insert mouse event"));
    ui->radioButton_MouseLeft->setAccessibleName(tr("Insert left click"));
    ui->radioButton_MouseCenter->setAccessibleName(tr("Insert center click"));
    ui->radioButton_MouseRight->setAccessibleName(tr("Insert right click"));
    ui->radioButton_KeyboardEvent->setAccessibleName(tr("Property: keyboard event"));
    ui->radioButton_MouseEvent->setAccessibleName(tr("Property: mouse event"));
    ui->radioButton_1left->setAccessibleName(tr("Property: left click"));
    ui->radioButton_2center->setAccessibleName(tr("Property: center click"));
    ui->radioButton_3right->setAccessibleName(tr("Property: right click"));

    setWindowFlags(Qt::FramelessWindowHint | Qt::Tool);
    setAttribute(Qt::WA_DeleteOnClose);
    TranslucentWindows::apply(this, ThemedDialogs::windowFill());
    setFixedSize(1050, 690);
    ui->radioButton_Delay->hide();

    m_strExportDir = DFileChooser::defaultFolder();
    m_pNotice = new CbNotice(this);
    m_pNotice->setFontPixelSize(14);

    m_pMacroListLayout = ui->verticalLayout_17;
    m_pEventListLayout = ui->verticalLayout_20;
    clearMacroRows();
    clearEventRows();
    m_pDelayGroup = new QButtonGroup(this);
    m_pDelayGroup->setExclusive(true);
    m_pDelayGroup->addButton(ui->radioButton_RecordDelay, 0);
    m_pDelayGroup->addButton(ui->radioButton_NoDelay, 1);
    m_pDelayGroup->addButton(ui->radioButton_DefaultDelay, 2);
    ui->radioButton_InsertAfter->setChecked(true);
    ui->radioButton_Key->setChecked(true);
    ui->radioButton_MouseLeft->setChecked(true);

    const ThemeColourRecord colours = DDataManager::getInstance()->getThemeColors();
    ui->label->setFont(themeFont(0, 13));
    ui->label->setStyleSheet(QStringLiteral("color: %1;").arg(css(colours.TextDefaultColor)));
    ui->label->setText(tr("Start record"));
    ui->frame_Record->setStyleSheet(
        QStringLiteral("#frame_Record{border-radius: 8px; border: 2px solid %1;}"
                       "#frame_Record:hover{border: 2px solid %2;}")
            .arg(css(colours.MacroBorderColor), css(colours.TextCheckedColor)));
    ui->frame_RecordIco->setStyleSheet(QStringLiteral("#frame_RecordIco{border-image: url(:/images/macro/recordDef.png);}"));

    for (QLineEdit *edit : {ui->lineEdit_EnterDelayNum, ui->lineEdit_DelayNum, ui->lineEdit_DefaultDelayNum}) {
        edit->setValidator(new QRegExpValidator(QRegExp(QStringLiteral("[0-9]+$")), edit));
        edit->setValidator(new QIntValidator(0, 65535, edit));
    }

    ui->radioButton_RecordDelay->setChecked(true);
    ui->stackedWidget->setCurrentWidget(ui->page_Key);

    ui->frame_Record->installEventFilter(this);
    ui->scrollArea_2->installEventFilter(this);
    ui->scrollArea_3->installEventFilter(this);
    ui->lineEdit_EnterKey->installEventFilter(this);
    ui->lineEdit_PressKey->installEventFilter(this);
    ui->frame_Record->setCursor(Qt::PointingHandCursor);
    // The record button takes the focus; a screen reader sees a button named by its label.
    ui->frame_Record->setFocusPolicy(Qt::StrongFocus);
    ui->frame_Record->setAccessibleName(ui->label->text());
    AccessibleControls::markPressable(ui->frame_Record);

    GlobalHooks *hooks = GlobalHooks::instance();
    connect(hooks, &GlobalHooks::macroKey, this, &DMacroPage::onMacroKey);
    connect(hooks, &GlobalHooks::macroMouse, this, &DMacroPage::onMouseRecviveStream);
    connect(ui->scrollArea_3->verticalScrollBar(), &QScrollBar::valueChanged, this,
            &DMacroPage::onScrollAreaValueChanged);

    applyTheme();
    QTimer::singleShot(200, this, &DMacroPage::onLoadMacroList);
}

DMacroPage::~DMacroPage()
{
    // Hiding sends the rows and the record button Leave events, which reach this dialog's
    // filter and slots: hidden while its members still live.
    hide();
    delete ui;
    // However it was closed (it deletes itself on close).
    GlobalHooks::instance()->setMacroEditorOpen(false);
}

void DMacroPage::setXmlPath(const char *path)
{
    DDataManager::copyPath(m_pMacroXmlPath, path);
}

int DMacroPage::nextMark() const
{
    std::vector<MacroEventItem> events;
    const QByteArray index = m_strMacroIndex.toLatin1();
    CZeblinXML_SelectAllKeyOrMouseEvent(m_pMacroXmlPath, index.constData(), &events);
    return MacroRecords::nextMark(events);
}

// ---- the macro list

void DMacroPage::onLoadMacroList()
{
    // An unreadable file found at opening is kept aside and made anew; one that breaks
    // behind the open dialog is left alone until an import needs it.
    const QString kept = renewUnreadableFile();
    loadMacroList();
    if (!kept.isEmpty())
        showNotice(kept);
}

void DMacroPage::loadMacroList()
{
    // The rows of the last list take the new macros in turn, so a rebuild makes only the
    // rows that are missing and removes only those left over.
    const QList<DMacroListItem *> previous = m_listMacroItem;
    m_listMacroItem.clear();
    m_pCurrentMacroItem = nullptr;
    m_bListLoaded = true;

    std::vector<IndexNamePair> macros;
    CZeblinXML_SelectMacroAllNodes(m_pMacroXmlPath, &macros);
    if (macros.empty())
        ui->stackedWidget_2->setCurrentWidget(ui->page_isEmpty);

    // The first rows join a hidden list, shown from the event loop (as rows joining a shown
    // list are) once they are all in: each row shown on its own in a shown list would lay
    // out the whole list again.
    QWidget *rows = ui->scrollAreaWidgetContents_2;
    const bool firstRows = previous.isEmpty() && !macros.empty() && rows->isVisible();
    if (firstRows)
        rows->hide();

    for (const IndexNamePair &pair : macros) {
        const QString index = QString::fromStdString(pair.index);
        const QString name = QString::fromStdString(pair.name);
        const int at = m_listMacroItem.size();
        DMacroListItem *row = at < previous.size() ? previous.at(at) : makeMacroRow();
        row->showName();
        row->setXmlPath(m_pMacroXmlPath);
        row->setIndexAndName(index, name);
        if (m_pMacroListLayout->indexOf(row) != at) {
            m_pMacroListLayout->removeWidget(row);
            m_pMacroListLayout->insertWidget(at, row);
        }
        row->setSelected(!m_pCurrentMacroItem);
        if (!m_pCurrentMacroItem) {
            m_pCurrentMacroItem = row;
            m_strMacroIndex = index;
            m_strMacroName = name;
        }
        m_listMacroItem.append(row);
    }
    for (int i = m_listMacroItem.size(); i < previous.size(); ++i) {
        m_pMacroListLayout->removeWidget(previous.at(i));
        previous.at(i)->deleteLater(); // it may be inside its own event handling
    }
    // Tab goes from the list's own stop into its rows, top to bottom (rows made later would
    // come last, after every other control of the dialog).
    QWidget *before = ui->scrollArea_2;
    for (DMacroListItem *row : qAsConst(m_listMacroItem))
        before = FocusChain::placeAfterControl(before, row);
    if (firstRows)
        QMetaObject::invokeMethod(rows, &QWidget::show, Qt::QueuedConnection);
    if (m_pCurrentMacroItem)
        onMacroItemMouseClicked(m_strMacroIndex, m_strMacroName);
}

DMacroListItem *DMacroPage::makeMacroRow()
{
    // Made outside the list, the row takes the list's rules once, when it joins the list.
    auto *row = new DMacroListItem(nullptr, DMacroListItem::Sheet::FromList);
    connect(row, &DMacroListItem::sigMacroItemMouseClicked, this, &DMacroPage::onMacroItemMouseClicked);
    connect(row, &DMacroListItem::sigModifyMacroItemNameIsEmpty, this, &DMacroPage::onModifyMacroItemNameIsEmpty);
    connect(row, &DMacroListItem::sigModifyMacroItemNameSuccess, this, &DMacroPage::onModifyMacroItemNameSuccess);
    connect(row, &DMacroListItem::sigExportMacroChildList, this, &DMacroPage::onExportMacroChildList);
    connect(row, &DMacroListItem::sigDeleteMacro, this, &DMacroPage::onDeleteMacro);
    m_pMacroListLayout->insertWidget(m_pMacroListLayout->count() - 1, row);
    return row;
}

void DMacroPage::clearMacroRows()
{
    clearRows(m_pMacroListLayout);
}

void DMacroPage::clearEventRows()
{
    clearRows(m_pEventListLayout);
}

void DMacroPage::onMacroItemMouseClicked(QString strMacroIndex, QString strMacroName)
{
    if (m_bRecording)
        return;
    DMacroListItem *row = qobject_cast<DMacroListItem *>(sender());
    if (m_bSelectFirstMacro) {
        row = m_listMacroItem.isEmpty() ? nullptr : m_listMacroItem.first();
        m_bSelectFirstMacro = false;
    }
    if (!m_listMacroItem.contains(row))
        row = nullptr;
    if (row && row != m_pCurrentMacroItem) {
        for (DMacroListItem *item : qAsConst(m_listMacroItem))
            item->setSelected(item == row);
        m_pCurrentMacroItem = row;
        m_nSelectedRowIndex = 0;
        m_listRecordedEvent.clear();
        // Presses held in another macro have no down here.
        m_mapOpenPress.clear();
    }
    m_bEventSelected = false;
    m_strMacroIndex = strMacroIndex;
    m_strMacroName = strMacroName;
    m_nPressCount = 0;
    m_nTotalTime = 0;
    m_nEventDelay = 0;
    m_nLastEventTick = 0;

    m_pSelectedEventItem = nullptr;
    ui->label_TotalTime->setText(QStringLiteral("0 MS"));

    std::vector<MacroEventItem> events;
    const QByteArray index = strMacroIndex.toLatin1();
    if (!CZeblinXML_SelectAllKeyOrMouseEvent(m_pMacroXmlPath, index.constData(), &events))
        events.clear();
    // The rows that already show the macro's first events stay as they are (after a recording,
    // all of them): a screen reader hears no row go and come back. The others are made anew.
    int kept = 0;
    for (const MacroEventItem &event : events) {
        DCatchKeyAndMouseItem *row = m_listEventItem.value(kept);
        if (!row
            || !row->shows(QString::fromLatin1(KeyRecord::text(event.mark)), KeyRecord::number(event.delay),
                           QString::fromLatin1(KeyRecord::text(event.type)), KeyRecord::number(event.keyCode),
                           QString::fromUtf8(KeyRecord::text(event.codeName)),
                           QString::fromLatin1(KeyRecord::text(event.operateExplain))))
            break;
        if (row->markLook() != 0)
            row->setSelected(false);
        ++kept;
    }
    while (m_listEventItem.size() > kept) {
        DCatchKeyAndMouseItem *row = m_listEventItem.takeLast();
        m_pEventListLayout->removeWidget(row);
        row->deleteLater(); // it may be inside its own event handling
    }
    if (!events.empty()) {
        ui->stackedWidget_2->setCurrentWidget(ui->page_catchList);
        for (size_t i = 0; i < events.size(); ++i) {
            const MacroEventItem &event = events[i];
            const QString operate = QString::fromLatin1(KeyRecord::text(event.operateExplain));
            if (operate == QLatin1String("down"))
                ++m_nPressCount;
            const int delay = KeyRecord::number(event.delay);
            m_nTotalTime += delay;
            if (int(i) < kept)
                continue;
            DCatchKeyAndMouseItem *item = makeEventRow(
                QString::fromLatin1(KeyRecord::text(event.mark)), delay,
                QString::fromLatin1(KeyRecord::text(event.type)), KeyRecord::number(event.keyCode),
                QString::fromUtf8(KeyRecord::text(event.codeName)), operate);
            m_pEventListLayout->insertWidget(m_pEventListLayout->count() - 1, item);
            chainEventRow(item, m_listEventItem.isEmpty() ? nullptr : m_listEventItem.last());
            m_listEventItem.append(item);
        }
        ui->label_TotalTime->setText(QStringLiteral("%1 MS").arg(m_nTotalTime));
        ui->scrollArea_3->verticalScrollBar()->setValue(0);
    } else {
        ui->stackedWidget_2->setCurrentWidget(ui->page_isEmpty);
    }
}

// ---- the event rows

DCatchKeyAndMouseItem *DMacroPage::makeEventRow(const QString &mark, int delay, const QString &type, int keyCode,
                                                const QString &codeName, const QString &operateExplain)
{
    auto *item = new DCatchKeyAndMouseItem(mark, ui->scrollAreaWidgetContents_3);
    item->setEventInfo(delay, type, keyCode, codeName, operateExplain);
    connect(item, &DCatchKeyAndMouseItem::sigKeyOrMouseEventClick, this, &DMacroPage::onKeyOrMouseEventClick);
    connect(item, &DCatchKeyAndMouseItem::sigMouseEnter, this, &DMacroPage::onMouseEnter);
    connect(item, &DCatchKeyAndMouseItem::sigMouseLeave, this, &DMacroPage::onMouseLeave);
    connect(item, &DCatchKeyAndMouseItem::sigDeleteKeyAndMouseEvent, this, &DMacroPage::onDeleteKeyAndMouseEvent);
    connect(item, &DCatchKeyAndMouseItem::sigStep, this, [this, item](int step) {
        focusEventRow(m_listEventItem.value(m_listEventItem.indexOf(item) + step));
    });
    return item;
}

void DMacroPage::chainEventRow(DCatchKeyAndMouseItem *row, DCatchKeyAndMouseItem *above)
{
    // Made after the dialog, a row would come last in the Tab round: it comes right after the
    // row above it, the first right after the list's own stop.
    QWidget::setTabOrder(above ? above->deleteButton() : static_cast<QWidget *>(ui->scrollArea_3), row);
    QWidget::setTabOrder(row, row->deleteButton());
}

void DMacroPage::focusEventRow(DCatchKeyAndMouseItem *row)
{
    if (!row)
        return;
    ui->scrollArea_3->ensureWidgetVisible(row);
    row->setFocus(Qt::TabFocusReason);
}

DCatchKeyAndMouseItem *DMacroPage::insertEventRow(const QString &mark, int delay, const QString &type, int keyCode,
                                                  const QString &codeName, const QString &operateExplain,
                                                  int position)
{
    DCatchKeyAndMouseItem *item = makeEventRow(mark, delay, type, keyCode, codeName, operateExplain);
    // The list keeps the layout's order, so that the rows read top to bottom.
    m_pEventListLayout->insertWidget(position, item);
    const int at = qBound(0, position, m_listEventItem.size());
    // Tab too reaches the rows top to bottom: a new row joins the focus chain where it is shown.
    QWidget *before = nullptr;
    if (DCatchKeyAndMouseItem *above = m_listEventItem.value(at - 1))
        before = above->deleteButton();
    else if (DCatchKeyAndMouseItem *below = m_listEventItem.value(at)) {
        // The control before it: the chain holds widgets that take no focus too (the labels
        // of the macro rows), after which nothing can be placed.
        before = below->previousInFocusChain();
        while (before && before != below && before->focusPolicy() == Qt::NoFocus)
            before = before->previousInFocusChain();
    }
    if (before) {
        QWidget::setTabOrder(before, item);
        QWidget::setTabOrder(item, item->deleteButton());
    }
    m_listEventItem.insert(at, item);
    return item;
}

bool DMacroPage::focusNextPrevChild(bool next)
{
    // A row's delete button shows only while the focus is in its row, so going backwards
    // (from the row below, or into the list from the control after it) the focus would pass
    // over the hidden button. Tab stops on it after its row: Shift+Tab stops on it before.
    QWidget *from = focusWidget();
    for (QWidget *w = from && !next ? from->previousInFocusChain() : nullptr; w && w != from;
         w = w->previousInFocusChain()) {
        const auto row = std::find_if(m_listEventItem.cbegin(), m_listEventItem.cend(),
                                      [w](const DCatchKeyAndMouseItem *r) { return r->deleteButton() == w; });
        if (row != m_listEventItem.cend()) {
            if ((*row)->isVisibleTo(this) && w->isEnabled()) {
                (*row)->focusDeleteButton(Qt::BacktabFocusReason);
                ui->scrollArea_3->ensureWidgetVisible(*row);
                return true;
            }
        } else if ((w->focusPolicy() & Qt::TabFocus) && !w->focusProxy() && w->isVisibleTo(this)
                   && w->isEnabled() && isAncestorOf(w)) {
            break; // a stop the focus reaches anyway
        }
    }
    return QDialog::focusNextPrevChild(next);
}

void DMacroPage::emitMacroChanged()
{
    emit sigMacroListHaveChanged(m_strMacroIndex, m_strMacroName);
}

// ---- window

bool DMacroPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->frame_Record) {
        if (event->type() == QEvent::Enter)
            m_bMouseBlocked = true;
        else if (event->type() == QEvent::Leave)
            m_bMouseBlocked = false;
        else if (event->type() == QEvent::MouseButtonRelease)
            toggleRecording();
        else if (event->type() == QEvent::KeyPress) {
            // From the keyboard: the key that starts a recording also stops it, since while it
            // runs every key typed goes to the hooks (a key sent to the button itself, as a
            // screen reader's press, stops it at once).
            const auto *key = static_cast<QKeyEvent *>(event);
            const int stopKey = recordStopKey(key);
            if (stopKey && !key->isAutoRepeat()) {
                const bool starting = !m_bRecording;
                toggleRecording();
                if (starting && m_bRecording)
                    m_nStopVirtualKey = stopKey;
            }
            if (stopKey)
                return true;
        }
    } else if (watched == ui->scrollArea_2 && event->type() == QEvent::KeyPress && ui->scrollArea_2->hasFocus()) {
        // Return on the list's own stop goes to its current macro; it never reaches the
        // dialog, whose default button would close it.
        const auto *key = static_cast<QKeyEvent *>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && !(key->modifiers() & ~Qt::KeypadModifier)) {
            if (QWidget *row = m_pCurrentMacroItem ? m_pCurrentMacroItem : m_listMacroItem.value(0)) {
                ui->scrollArea_2->ensureWidgetVisible(row);
                row->setFocus(Qt::TabFocusReason);
            }
            return true;
        }
    } else if (watched == ui->scrollArea_3 && event->type() == QEvent::KeyPress && ui->scrollArea_3->hasFocus()) {
        // The event list's own stop goes into its rows: Down, Space and Return to the chosen
        // event (else the first), Up to the chosen one (else the last). Return never reaches
        // the dialog's default button.
        const auto *key = static_cast<QKeyEvent *>(event);
        if (!(key->modifiers() & ~Qt::KeypadModifier)) {
            const int k = key->key();
            const bool up = k == Qt::Key_Up;
            if (up || k == Qt::Key_Down || k == Qt::Key_Space || k == Qt::Key_Return || k == Qt::Key_Enter) {
                DCatchKeyAndMouseItem *chosen = selectedEventRow();
                focusEventRow(chosen ? chosen : up ? m_listEventItem.value(m_listEventItem.size() - 1)
                                                   : m_listEventItem.value(0));
                return true;
            }
        }
    } else if (watched == ui->lineEdit_EnterKey || watched == ui->lineEdit_PressKey) {
        auto *field = static_cast<QLineEdit *>(watched);
        if (CaptureArming::isArmingEvent(event)) {
            armKeyField(field);
            if (event->type() == QEvent::KeyPress)
                return true;
        } else if (event->type() == QEvent::FocusOut && field == m_pArmedKeyField) {
            disarmKeyField();
        }
    }
    return QDialog::eventFilter(watched, event);
}

void DMacroPage::armKeyField(QLineEdit *field)
{
    if (m_bRecording || m_pArmedKeyField == field)
        return;
    disarmKeyField();
    m_bMouseBlocked = true;
    GlobalHooks *hooks = GlobalHooks::instance();
    if (!hooks->setMacroRecording(true)) {
        // Not shown armed: no key would come.
        showNotice(QObject::tr("Typed keys cannot be captured: %1. The virtual keyboard still works.")
                       .arg(hooks->refusalReason()));
        return;
    }
    m_pArmedKeyField = field;
    m_bArmedKeyTaken = false;
    CaptureArming::setArmedLook(field, true);
}

void DMacroPage::disarmKeyField()
{
    if (!m_pArmedKeyField)
        return;
    CaptureArming::setArmedLook(m_pArmedKeyField, false);
    m_pArmedKeyField = nullptr;
    m_bArmedKeyTaken = false;
    if (!m_bRecording)
        GlobalHooks::instance()->setMacroRecording(false);
}

void DMacroPage::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    const int w10 = contentsRect().width() / 10;
    ui->frame_Left->setMaximumWidth(w10 * 3);
    ui->frame_Center->setMaximumWidth(w10 * 4);
    ui->frame_Right->setMaximumWidth(w10 * 3);
}

void DMacroPage::closeEvent(QCloseEvent *event)
{
    qCDebug(zeblinLog) << "------------------------- *** [DMacroPage] closeEvent *** -------------------------";
    event->accept();
}

void DMacroPage::reject()
{
    on_pushButton_Close_clicked();
}

void DMacroPage::on_pushButton_Close_clicked()
{
    GlobalHooks::instance()->setMacroRecording(false);
    emit sigMacroPageClose();
    close();
}

void DMacroPage::onScrollSheetSet()
{
    ui->widget_4->setStyleSheet(m_strScrollBarStyle);
}

QString DMacroPage::renewUnreadableFile()
{
    const QString kept = StoreFileAside::renewUnreadable(m_pMacroXmlPath, StoreFileAside::Kind::Macro);
    return kept.isEmpty() ? QString() : StoreFileAside::keptAsideText(StoreFileAside::Kind::Macro, kept);
}

void DMacroPage::showNotice(const QString &text)
{
    // In the middle of the dialog, unless "Record is empty" stands there: then just above
    // or below it, where the toast hides neither that text nor a control.
    QPoint centre = rect().center();
    QLabel *empty = ui->label_14;
    if (empty->isVisibleTo(this)) {
        const QSize size = m_pNotice->sizeFor(text);
        const QRect toast(centre - QPoint(size.width() / 2, size.height() / 2), size);
        const QRect label(empty->mapTo(this, QPoint(0, 0)), empty->size());
        if (toast.intersects(label))
            centre = CbNotice::freeCentre(this, size, centre, {label});
    }
    m_pNotice->showNotice(text, centre);
}

void DMacroPage::applyTheme()
{
    const ThemeColourRecord c = DDataManager::getInstance()->getThemeColors();
    const QString font = c.TextFont;
    // Frames draw only what their own sheets give them.
    setStyleSheet(QStringLiteral("QFrame{border: none;}"));
    for (QWidget *button : std::initializer_list<QWidget *>{ui->pushButton_Close, ui->pushButton_Import, ui->pushButton_Add,
                                                            ui->pushButton_ClearMacroLst, ui->pushButton_MoveUp,
                                                            ui->pushButton_MoveDown, ui->pushButton_2})
        ThemeSheets::themePictures(button, c);

    m_pNotice->applyTheme(c);

    ui->frame_Bg->setStyleSheet(QStringLiteral("#frame_Bg{border: 1px solid %1; background-color: %2; border-radius: 12px;}")
                                    .arg(css(c.TextCheckedColor), css(c.SettingsTitleColorStart)));
    ui->frame_Title->setStyleSheet(
        QStringLiteral("#frame_Title{background-color: %1; border: none; border-bottom: 3px solid %2; "
                       "border-top-left-radius: 12px; border-top-right-radius: 12px;}"
                       "#label_Title{color: %3;}")
            .arg(css(c.SettingsTitleColorStart), css(c.MacroBorderColor), css(c.TextCheckedLabelColor)));
    ui->frame_29->setStyleSheet(QStringLiteral("#frame_29{background-color: %1;}").arg(css(c.MacroLeftBgColor)));
    ui->frame_Center->setStyleSheet(QStringLiteral("#frame_Center{background-color: %1;}").arg(css(c.MacroCenterBgColor)));
    ui->frame_Right->setStyleSheet(QStringLiteral("#frame_Right{background-color: %1;}").arg(css(c.MacroCenterBgColor)));
    ui->frame_3->setStyleSheet(QStringLiteral("#frame_3{border: 2px solid %1; border-radius: 12px;}").arg(css(c.MacroBorderColor)));
    for (QFrame *box : {ui->frame_34, ui->frame_5, ui->frame_8, ui->frame_13})
        box->setStyleSheet(QStringLiteral("#%1{background-color: %2; border: 2px solid %3; border-radius: 12px;}")
                               .arg(box->objectName(), css(c.MacroLeftBgColor), css(c.MacroBorderColor)));
    for (QScrollArea *area : {ui->scrollArea_2, ui->scrollArea_3})
        ThemedDialogs::clearScrollArea(area);
    // The macro rows' rules, once for all rows.
    ui->scrollAreaWidgetContents_2->setStyleSheet(ui->scrollAreaWidgetContents_2->styleSheet()
                                                  + DMacroListItem::listStyleSheet());

    m_strScrollBarStyle = ThemeSheets::scrollBars(c);
    ui->widget_5->setStyleSheet(m_strScrollBarStyle);
    QTimer::singleShot(200, this, &DMacroPage::onScrollSheetSet);

    for (QLabel *heading : {ui->label_MacroGroup, ui->label_12, ui->label_14, ui->label_InsertMacro, ui->label_Property})
        heading->setStyleSheet(QStringLiteral("color: %1;").arg(css(c.TextCheckedLabelColor)));

    // The delay group and the two panels on the right share one look on their own grounds.
    const auto panelSheet = [&](const QString &frame, const QString &ground) {
        return QStringLiteral("#%1{background-color: %2;}"
                              "QLabel{color: %3;}")
                   .arg(frame, css(ground), css(c.TextDefaultColor))
            + ThemeSheets::radioButtons(c)
            + QStringLiteral(
                  "QLineEdit{color: %1; font: 8pt \"%5\"; background-color: %2; border: 1px solid %4; border-radius: 4px;}"
                  "QLineEdit:hover{border: 1px solid %3;}"
                  "QLineEdit:pressed{border: 1px solid %3;}")
                  .arg(css(c.TextDefaultColor), css(ground), css(c.TextCheckedColor), css(c.MacroBorderColor), font);
    };
    ui->frame_24->setStyleSheet(panelSheet(QStringLiteral("frame_24"), c.MacroLeftBgColor)
                                + QStringLiteral("#label_10{color: %1;}#label_11{font: 11pt \"%2\";}")
                                      .arg(css(c.TextCheckedLabelColor), font));
    ui->frame_6->setStyleSheet(panelSheet(QStringLiteral("frame_6"), c.MacroRightBgColor));
    ui->frame_9->setStyleSheet(panelSheet(QStringLiteral("frame_9"), c.MacroRightBgColor));
    ui->frame_23->setStyleSheet(QStringLiteral("#frame_23{border: none;}"));
    ui->label_InsertMacro->setStyleSheet(QStringLiteral("color: %1;").arg(css(c.TextCheckedLabelColor)));
    ui->label_Property->setStyleSheet(QStringLiteral("color: %1;").arg(css(c.TextCheckedLabelColor)));

    const QString actionButton =
        QStringLiteral("QPushButton{border-radius: 8px; border: 2px solid %1; background-color: %2; color: %3;}"
                       "QPushButton:hover{border: 2px solid %4;}"
                       "QPushButton:pressed{color: %4; border: 2px solid %4;}")
            .arg(css(c.MacroBorderColor), css(c.MacroRightBgColor), css(c.TextDefaultColor), css(c.TextCheckedColor));
    ui->pushButton_InsertMacro->setStyleSheet(actionButton);
    ui->pushButton_ModifyMacro->setStyleSheet(actionButton);
    const QString keyEdit =
        QStringLiteral("QLineEdit{color: %1; font: 8pt \"%5\"; background-color: %2; border: 1px solid %3; border-radius: 4px;}"
                       "QLineEdit:hover{border: 1px solid %4;}"
                       "QLineEdit:pressed{border: 1px solid %4;}")
            .arg(css(c.TextDefaultColor), css(c.MacroRightBgColor), css(c.MacroBorderColor), css(c.TextCheckedColor), font);
    ui->lineEdit_EnterKey->setStyleSheet(keyEdit + CaptureArming::armedRule(css(c.TextCheckedColor)));
    ui->lineEdit_PressKey->setStyleSheet(keyEdit + CaptureArming::armedRule(css(c.TextCheckedColor)));
    ui->label_TotalTime->setStyleSheet(QStringLiteral("color: %1; font: 11pt \"%2\";").arg(css(c.TextDefaultColor), font));

    for (QLabel *label : {ui->label_Title, ui->label_MacroGroup, ui->label_10, ui->label_12, ui->label_InsertMacro,
                          ui->label_Property})
        label->setFont(themeFont(0, 12));
    ui->pushButton_InsertMacro->setFont(themeFont(0, 11));
    ui->pushButton_ModifyMacro->setFont(themeFont(0, 11));
    ui->label->setFont(themeFont(0, 13));
    ui->label_14->setFont(themeFont(0, 18));
    for (QLabel *label : {ui->label_5, ui->label_6, ui->label_7, ui->label_2, ui->label_4, ui->label_3, ui->label_13})
        label->setFont(themeFont(1, 10));
}
