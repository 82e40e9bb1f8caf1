// The profiles of the selected keyboard: loading its profile folder, handing the current
// profile to every page, the profile list and the operations of the profile menu.
#include "DDevicePage.h"
#include "device/CurrentKeyboard.h"
#include "ui_DDevicePage.h"

#include "DDataManager.h"
#include "device/DeviceRegistry.h"
#include "DPerformancePage.h"
#include "MainHidInterFace.h"
#include "keyFunction/DCustomKeysPage.h"
#include "keyboardView/hidDeviceJoinFrame.h"
#include "keyboardView/keyboardButCustom.h"
#include "keyboardView/keySelectFrame.h"
#include "lightDeal/DLightsConfigPage.h"
#include "lightDeal/LightingController.h"
#include "profiles/DKeyboardProfiles.h"
#include "DFileChooser.h"
#include "widgets/CbNotice.h"
#include "app/BoundedWait.h"
#include "app/widgets/ThemedDialogs.h"
#include "platform/ZeblinLog.h"
#include "ui/mainwidget/devicePage/keyboardView/KeyboardViewKeys.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDebug>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <cstring>

namespace {

// How long a selection waits for its link's ready mark before the profiles are loaded.
constexpr int ProfileLoadWaitMs = 1500;
// How often a keyboard without a serial number is asked again.
constexpr int SerialPollMs = 100;

QByteArray indexText(int index)
{
    return QByteArray::number(index);
}

} // namespace

// ---- loading ----

void DDevicePage::loadDeviceProfiles(const hidStructInfoAll &record)
{
    const hidStructInfoAll device = record; // the caller's record may change while we wait
    const CurrentKeyboard::Held keyboard = m_pKeyboard->hold();
    if (!keyboard.isGone() && !CurrentKeyboard::isReady(keyboard)) {
        // Until its folder is open, no tab holds a profile: the one they held was another
        // keyboard's.
        awaitKeyboardProfiles();
        BoundedWait::until(busyWaitTimer, ProfileLoadWaitMs,
                           [&] { return keyboard.isGone() || CurrentKeyboard::isReady(keyboard); });
    }
    if (!m_pKeyboard->isCurrent(keyboard)) // another keyboard became current during the wait
        return;

    if (m_pSerialWaitTimer)
        m_pSerialWaitTimer->stop();
    currentSN = m_pKeyboard->serialNumber();
    currentDevice = device;
    currentLayer = 0;
    if (qstrcmp(device.deviceKind, "keyboard") != 0) {
        closeProfileFolder();
        return;
    }

    if (currentSN.isEmpty()) {
        // Without its serial number the keyboard would share one folder with every
        // keyboard of its model: nothing is loaded until the link knows it, and no page
        // keeps the profile of the keyboard shown before.
        closeProfileFolder();
        m_pKeyboard->awaitProfile();
        if (!m_pSerialWaitTimer) {
            m_pSerialWaitTimer = new QTimer(this);
            m_pSerialWaitTimer->setInterval(SerialPollMs);
            connect(m_pSerialWaitTimer, &QTimer::timeout, this, &DDevicePage::onSerialNumberWaitTick);
        }
        m_pSerialWaitTimer->start();
        qCDebug(zeblinLog) << "---------- *** [Profiles] waiting for the serial number of" << device.modelName << "*** ----------";
        return;
    }
    openProfileFolder();
}

void DDevicePage::onSerialNumberWaitTick()
{
    const hidStructInfoAll record = m_pKeyboard->record();
    if (!currentLink() || !record.hidPath[0] || qstrcmp(record.hidPath, currentDevice.hidPath) != 0) {
        m_pSerialWaitTimer->stop(); // the keyboard is gone or another one is current
        return;
    }
    const QString serial = m_pKeyboard->serialNumber();
    if (serial.isEmpty())
        return;
    m_pSerialWaitTimer->stop();
    currentSN = serial;
    openProfileFolder();
}

void DDevicePage::openProfileFolder()
{
    DDataManager *data = DDataManager::getInstance();
    const bool heavyPress = m_pKeyboard->isHeavyPressSupported();
    profileFolder = DKeyboardProfiles::profileFolder(data->getUserConfigPath(), hidRecordText(currentDevice.modelName),
                                                     currentSN);
    bool ok = false;
    QStringList keptAside;
    const QStringList created = DKeyboardProfiles::createMissingFiles(profileFolder, heavyPress, customLightResource(),
                                                                      data->isLightSynchronize(), &ok, &keptAside);
    if (!keptAside.isEmpty())
        showPageNotice(DKeyboardProfiles::keptAsideText(keptAside.join(QStringLiteral(", "))));
    if (ok && !created.isEmpty() && m_pKeyboard->wroteNewSerial())
        tellOfOtherSerialFolders();
    const QByteArray heavyPath =
        heavyPress ? DKeyboardProfiles::storePath(profileFolder + DKeyboardProfiles::layerFileName(2)) : QByteArray();
    m_pKeyboard->setHeavyPressPath(heavyPath);
    const QByteArray path = ok ? profilePathForLayer(DKeyboardProfiles::LayerDefault) : QByteArray();
    if (path.isEmpty()) {
        closeProfileFolder();
        return;
    }
    // The profile the file names current; the one shown before was another keyboard's.
    applyProfileToPages(path, DKeyboardProfiles::shownProfile(path));

    m_pKeyboard->saveReportedLightsOnce();
    m_pKeyboard->querySleepTimes();
}

void DDevicePage::tellOfOtherSerialFolders()
{
    // The keyboard starts with new profiles under its new serial; the ones saved for
    // another serial of its model are not shown but stay where they are.
    const QStringList others = DKeyboardProfiles::otherSerialFolders(profileFolder);
    if (others.isEmpty())
        return;
    const QString modelFolder = QFileInfo(profileFolder).path();
    qCWarning(zeblinLog).noquote() << QStringLiteral("---------- *** [Profiles] %1 was given the new serial number %2; "
                                                     "the profiles of %3 in %4 are not shown *** ----------")
                                          .arg(hidRecordText(currentDevice.modelName), currentSN,
                                               others.join(QStringLiteral(", ")), modelFolder);
    showPageNotice(DKeyboardProfiles::newSerialText());
}

void DDevicePage::closeProfileFolder()
{
    profileFolder.clear();
    m_pKeyboard->setHeavyPressPath(QByteArray());
    applyProfileToPages(QByteArray(), 1);
}

void DDevicePage::awaitKeyboardProfiles()
{
    currentLayer = 0; // a keyboard's profiles open on the Default layer
    profileFolder.clear();
    m_pKeyboard->setHeavyPressPath(QByteArray());
    handOverProfile([this] { m_pKeyboard->awaitProfile(); });
}

QByteArray DDevicePage::profilePathForLayer(int layer) const
{
    if (layer < 0 || profileFolder.isEmpty())
        return QByteArray();
    const QByteArray path = DKeyboardProfiles::storePath(profileFolder + DKeyboardProfiles::layerFileName(layer));
    // The store's other holders take a path of fewer bytes than this.
    if (path.size() >= DDataManager::PathBufferSize)
        return QByteArray();
    return path;
}

QString DDevicePage::getProfileXmlPath() const
{
    return QString::fromLocal8Bit(m_pKeyboard->profilePath());
}

int DDevicePage::getProfileIndex() const
{
    return m_pKeyboard->profileIndex();
}

QString DDevicePage::customLightResource() const
{
    return DKeyboardProfiles::customLightResourceName(currentDevice.layoutNumber, hidRecordText(currentDevice.modelName));
}

// ---- the current profile ----

void DDevicePage::applyProfileToPages()
{
    applyProfileToPages(m_pKeyboard->profilePath(), m_pKeyboard->profileIndex());
}

void DDevicePage::applyProfileToPages(const QByteArray &path, int index)
{
    // The file's own current profile, whatever its number; one the file does not hold is
    // replaced there by the profile shown.
    index = DKeyboardProfiles::shownProfile(path, index);
    // The keyboard shows one light setting, one pair of sleep times and one Win lock on all
    // its key layers: those of the Default layer's current profile, also while the FN
    // layer's profiles are shown.
    QByteArray settingsPath = path;
    int settingsIndex = index;
    if (currentLayer > 0 && !path.isEmpty()) {
        settingsPath = profilePathForLayer(DKeyboardProfiles::LayerDefault);
        settingsIndex = settingsPath.isEmpty() ? 1 : DKeyboardProfiles::shownProfile(settingsPath);
    }
    handOverProfile([&] { m_pKeyboard->setProfile(path, index, settingsPath, settingsIndex); });

    refreshProfileList();

    // Keys with a heavy-press function are marked on the Default layer.
    if (!m_pKeyboard->isHeavyPressSupported() || currentLayer != 0)
        return;
    DDataManager *data = DDataManager::getInstance();
    const QByteArray heavyPath = m_pKeyboard->heavyPressPath();
    std::vector<std::string> codes;
    if (heavyPath.isEmpty() || !CZeblinXML_ProFileKeyInfoSelectAll(heavyPath.constData(), "1", &codes))
        return;
    const QMap<int, keyboardButCustom *> buttons = KeyboardViewKeys::instance()->getKeyButtonMap();
    const QColor heavyColour = data->getHeavyPressKeyColor();
    for (const std::string &code : codes) {
        keyboardButCustom *button = buttons.value(QByteArray::fromStdString(code).toInt());
        if (!button)
            continue;
        button->setAssignedMarkFillColor(heavyColour);
        button->setAssignedMarkBorderColor(heavyColour);
        button->setAssignedMarkVisible(true);
    }
}

void DDevicePage::handOverProfile(const std::function<void()> &handOver)
{
    DDataManager::getInstance()->clearClickedKey();
    if (m_pHidDeviceJoinFrame)
        m_pHidDeviceJoinFrame->clearSelectionView();
    // The tabs, the link and the data manager read the profile from the current keyboard.
    // No tab is shown while it is handed over: the key-assignment tab shown next reads it
    // once, the others when they are shown.
    showTab(-1);
    handOver();
    ui->toolButton_CustomKey->setChecked(true);
    onCurIndexChangedMainPage(PageCustomKeys);
    showTab(currentPage); // the page switch may have been refused (calibration)
}

void DDevicePage::applyChosenProfile(const QByteArray &path, int index)
{
    applyProfileToPages(path, index);
    putProfileOnKeyboard();
}

void DDevicePage::putProfileOnKeyboard()
{
    if (!m_pKeyboard->hasProfile())
        return;
    for (DeviceTab *tab : tabs())
        tab->putProfileOnKeyboard();
    // The light stream and the picture show the profile's lights too.
    m_pLighting->showProfileLights();
}

void DDevicePage::refreshProfileList()
{
    const QByteArray path = m_pKeyboard->profilePath();
    const std::vector<IndexNamePair> list = DKeyboardProfiles::listProfiles(path);
    {
        QSignalBlocker blocker(ui->comboBox_profileList);
        ui->comboBox_profileList->clear();
        for (const IndexNamePair &node : list)
            ui->comboBox_profileList->addItem(QString::fromStdString(node.name),
                                              QByteArray::fromStdString(node.index).toInt());
        const int row = ui->comboBox_profileList->findData(m_pKeyboard->profileIndex());
        if (row >= 0)
            ui->comboBox_profileList->setCurrentIndex(row);
        m_listedProfile = m_pKeyboard->profileIndex();
    }

    // Assigned-function marks of the current profile.
    DDataManager *data = DDataManager::getInstance();
    const QMap<int, keyboardButCustom *> buttons = KeyboardViewKeys::instance()->getKeyButtonMap();
    const QString checkedText = data->getThemeColors().TextCheckedColor;
    const QColor checked = checkedText.count(QLatin1Char(',')) >= 2 ? ThemeColourRecord::colour(checkedText)
                                                                     : QColor(255, 143, 31);
    for (keyboardButCustom *button : buttons) {
        if (!button)
            continue;
        button->setAssignedMarkFillColor(checked);
        button->setAssignedMarkBorderColor(checked);
        button->setAssignedMarkVisible(false);
    }
    std::vector<std::string> codes;
    if (path.isEmpty()
        || !CZeblinXML_ProFileKeyInfoSelectAll(path.constData(), indexText(m_pKeyboard->profileIndex()).constData(), &codes))
        return;
    for (const std::string &code : codes) {
        if (keyboardButCustom *button = buttons.value(QByteArray::fromStdString(code).toInt()))
            button->setAssignedMarkVisible(true);
    }
    // The picked key tells its function in this profile.
    if (keyboardButCustom *picked = buttons.value(data->getClickedKeyCode()))
        keySelectFrame::describeKey(picked);
}

void DDevicePage::on_comboBox_profileList_currentIndexChanged(QString arg1)
{
    Q_UNUSED(arg1)
    const QVariant chosen = ui->comboBox_profileList->currentData();
    if (profilesNotReady()) {
        // The list still shows the keyboard chosen before: its choice stays.
        QSignalBlocker blocker(ui->comboBox_profileList);
        ui->comboBox_profileList->setCurrentIndex(ui->comboBox_profileList->findData(m_listedProfile));
        return;
    }
    if (!m_pKeyboard->hasProfile() || !chosen.isValid())
        return;
    const int index = chosen.toInt();
    CZeblinXML_ModifyXMLFileProfileIndex(m_pKeyboard->profilePathData(), index);
    applyChosenProfile(m_pKeyboard->profilePath(), index);
}

// ---- defaults of new profiles ----

void DDevicePage::writeDefaultLights(int index)
{
    DKeyboardProfiles::writeDefaultLights(m_pKeyboard->profilePath(), index,
                                          DDataManager::getInstance()->isLightSynchronize());
}

void DDevicePage::writeDefaultCustomLightNodes(int index)
{
    DKeyboardProfiles::writeDefaultCustomLightNodes(m_pKeyboard->profilePath(), index, customLightResource());
}

void DDevicePage::writeDefaultCustomLightData(int index, int node)
{
    DKeyboardProfiles::writeDefaultCustomLightData(m_pKeyboard->profilePath(), index, node, customLightResource());
}

// ---- the profile menu ----

bool DDevicePage::profilesNotReady()
{
    if (!m_pKeyboard->isProfileAwaited() && (m_pKeyboard->hasProfile() || !m_pRegistry->isKeyboardStillAnswering()))
        return false;
    showPageNotice(DKeyboardProfiles::outcomeText(DKeyboardProfiles::Outcome::NotReady));
    return true;
}

void DDevicePage::onProfileCreate()
{
    if (profilesNotReady())
        return;
    const QByteArray path = m_pKeyboard->profilePath();
    // A hand-made file may hold no profile the page can show: then the new one becomes current.
    const bool shownHeld = DKeyboardProfiles::holdsProfile(path, m_pKeyboard->profileIndex());
    int created = 0;
    const DKeyboardProfiles::Outcome outcome = DKeyboardProfiles::createProfile(
        path, customLightResource(), DDataManager::getInstance()->isLightSynchronize(), &created);
    if (outcome == DKeyboardProfiles::Outcome::Created) {
        if (shownHeld)
            refreshProfileList();
        else
            applyChosenProfile(path, created);
    }
    showPageNotice(DKeyboardProfiles::outcomeText(outcome));
}

void DDevicePage::onProfileDelete()
{
    if (profilesNotReady())
        return;
    int first = m_pKeyboard->profileIndex();
    const DKeyboardProfiles::Outcome outcome =
        DKeyboardProfiles::deleteProfile(m_pKeyboard->profilePath(), m_pKeyboard->profileIndex(), &first);
    // The page shows what the file names current now, whatever its number.
    if (outcome == DKeyboardProfiles::Outcome::Deleted)
        applyChosenProfile(m_pKeyboard->profilePath(), first);
    showPageNotice(DKeyboardProfiles::outcomeText(outcome));
}

void DDevicePage::onProfileExport()
{
    if (profilesNotReady())
        return;
    const QString folder = DFileChooser::chooseFolder(this, QObject::tr("Save directory"), exportFolder);
    showPageNotice(DKeyboardProfiles::outcomeText(
        DKeyboardProfiles::exportProfile(m_pKeyboard->profilePath(), m_pKeyboard->profileIndex(), folder)));
}

void DDevicePage::onProfileImport()
{
    if (profilesNotReady())
        return;
    const QString file = DFileChooser::chooseOpenFile(this, QObject::tr("Open profile file"), exportFolder,
                                                      QObject::tr("Profile files(*.xml)"));
    const auto allow = [this](const QStringList &keys) {
        if (m_importQuestion)
            return m_importQuestion(this, DKeyboardProfiles::startingKeysQuestionText(keys));
        // The texts come from the file: shown as they are, never as markup, in a list that
        // scrolls. Keeping them has to be chosen: No is the default.
        const auto parts = DKeyboardProfiles::startingKeysQuestionParts();
        const auto box = ThemedDialogs::listQuestion(this, QObject::tr("Tip"), parts.first, keys, parts.second,
                                                     QObject::tr("Yes"), QObject::tr("No"));
        box->exec();
        return box->clickedButton() && box->buttonRole(box->clickedButton()) == QMessageBox::YesRole;
    };
    const QByteArray path = m_pKeyboard->profilePath();
    // As Create: into a file without a profile the page can show, the imported one becomes current.
    const bool shownHeld = DKeyboardProfiles::holdsProfile(path, m_pKeyboard->profileIndex());
    const DKeyboardProfiles::Outcome outcome = DKeyboardProfiles::importProfile(path, file, allow);
    if (outcome == DKeyboardProfiles::Outcome::NoFile) {
        m_pNotice->showNotice(DKeyboardProfiles::outcomeText(outcome), rect().center());
        return;
    }
    if (outcome == DKeyboardProfiles::Outcome::Imported) {
        if (shownHeld)
            refreshProfileList();
        else
            applyChosenProfile(path, DKeyboardProfiles::shownProfile(path));
    }
    showPageNotice(DKeyboardProfiles::outcomeText(outcome));
}

void DDevicePage::onProfileModifyName()
{
    if (profilesNotReady())
        return;
    ProfileNodeInfo node {};
    if (!m_pKeyboard->hasProfile()
        || !CZeblinXML_SelectProfileNodeInfo(m_pKeyboard->profilePathData(), indexText(m_pKeyboard->profileIndex()).constData(), &node))
        return;
    ui->lineEdit_profileName->setText(QString::fromUtf8(node.name, int(qstrnlen(node.name, sizeof node.name))));
    ui->stackedWidget_2->setCurrentWidget(ui->page_ModifyName);
    // The name is what the user goes on with.
    ui->lineEdit_profileName->selectAll();
    ui->lineEdit_profileName->setFocus(Qt::OtherFocusReason);
}

void DDevicePage::leaveNameForm()
{
    const bool focusInForm = ui->page_ModifyName->isAncestorOf(QApplication::focusWidget());
    ui->stackedWidget_2->setCurrentWidget(ui->page_ProfileList);
    if (focusInForm)
        ui->pushButton_ProfileOperate->setFocus(Qt::OtherFocusReason);
}

void DDevicePage::on_pushButton_Save_clicked()
{
    if (profilesNotReady())
        return;
    const DKeyboardProfiles::Outcome outcome =
        DKeyboardProfiles::renameProfile(m_pKeyboard->profilePath(), m_pKeyboard->profileIndex(), ui->lineEdit_profileName->text());
    if (outcome == DKeyboardProfiles::Outcome::Renamed) {
        refreshProfileList();
        leaveNameForm();
    }
    showPageNotice(DKeyboardProfiles::outcomeText(outcome));
}

void DDevicePage::on_pushButton_Cancel_clicked()
{
    ui->lineEdit_profileName->clear();
    leaveNameForm();
}
