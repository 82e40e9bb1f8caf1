/********************************************************************************
** Form generated from reading UI file 'DSettingsDia.ui'
**
** Created by: Qt User Interface Compiler version 5.15.8
**
** WARNING! All changes made in this file will be lost when recompiling UI file!
********************************************************************************/

#ifndef UI_DSETTINGSDIA_H
#define UI_DSETTINGSDIA_H

#include <QtCore/QVariant>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialog>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QVBoxLayout>
#include <QtWidgets/QWidget>

QT_BEGIN_NAMESPACE

class Ui_DSettingsDia
{
public:
    QVBoxLayout *verticalLayout_12;
    QFrame *frame_16;
    QVBoxLayout *verticalLayout_13;
    QFrame *frame_Title;
    QHBoxLayout *horizontalLayout;
    QSpacerItem *horizontalSpacer;
    QFrame *frame_LogoSet;
    QLabel *label_Title;
    QSpacerItem *horizontalSpacer_2;
    QPushButton *pushButton_Close;
    QFrame *frame_Bg;
    QHBoxLayout *horizontalLayout_3;
    QFrame *frame_3;
    QVBoxLayout *verticalLayout_2;
    QFrame *frame_4;
    QVBoxLayout *verticalLayout_3;
    QPushButton *pushButton_General;
    QPushButton *pushButton_About;
    QSpacerItem *verticalSpacer;
    QStackedWidget *stackedWidget;
    QWidget *page_Settings;
    QVBoxLayout *verticalLayout_7;
    QFrame *frame_5;
    QVBoxLayout *verticalLayout_4;
    QLabel *label;
    QFrame *frame_2;
    QVBoxLayout *verticalLayout_9;
    QComboBox *comboBox_Language;
    QFrame *frame_6;
    QVBoxLayout *verticalLayout_5;
    QLabel *label_2;
    QFrame *frame_9;
    QVBoxLayout *verticalLayout_10;
    QComboBox *comboBox_Theme;
    QCheckBox *checkBox_UsingBgImage;
    QFrame *frame_7;
    QVBoxLayout *verticalLayout_6;
    QLabel *label_3;
    QFrame *frame_8;
    QVBoxLayout *verticalLayout_8;
    QCheckBox *checkBox_AutoStart;
    QCheckBox *checkBox_Close;
    QFrame *frame_11;
    QVBoxLayout *verticalLayout_14;
    QLabel *label_4;
    QFrame *frame_17;
    QHBoxLayout *horizontalLayout_10;
    QPushButton *pushButton_UpgradeCheck;
    QSpacerItem *horizontalSpacer_3;
    QFrame *frame_18;
    QHBoxLayout *horizontalLayout_11;
    QPushButton *pushButton_feedbock;
    QPushButton *pushButton_support;
    QSpacerItem *horizontalSpacer_4;
    QFrame *frame_19;
    QHBoxLayout *horizontalLayout_12;
    QPushButton *pushButton_feedbock02;
    QPushButton *pushButton_support02;
    QSpacerItem *horizontalSpacer_5;
    QSpacerItem *verticalSpacer_2;
    QWidget *page_TipInfo;
    QHBoxLayout *horizontalLayout_2;
    QFrame *frame;
    QVBoxLayout *verticalLayout;
    QFrame *frame_10;
    QHBoxLayout *horizontalLayout_4;
    QSpacerItem *horizontalSpacer_6;
    QFrame *frame_CompanyLogo;
    QFrame *frame_13;
    QVBoxLayout *verticalLayout_11;
    QLabel *label_AppName;
    QLabel *label_APP;
    QSpacerItem *horizontalSpacer_7;
    QFrame *frame_14;
    QHBoxLayout *horizontalLayout_6;
    QLabel *label_Copyright;
    QFrame *frame_12;
    QHBoxLayout *horizontalLayout_5;
    QLabel *label_AppVersion;
    QFrame *frame_15;
    QHBoxLayout *horizontalLayout_7;
    QPushButton *pushButton_CheckAppUpdate;
    QFrame *frame_Link;
    QHBoxLayout *horizontalLayout_8;
    QLabel *label_Link;
    QSpacerItem *verticalSpacer_3;

    void setupUi(QDialog *DSettingsDia)
    {
        if (DSettingsDia->objectName().isEmpty())
            DSettingsDia->setObjectName(QString::fromUtf8("DSettingsDia"));
        DSettingsDia->resize(724, 510);
        verticalLayout_12 = new QVBoxLayout(DSettingsDia);
        verticalLayout_12->setSpacing(0);
        verticalLayout_12->setObjectName(QString::fromUtf8("verticalLayout_12"));
        verticalLayout_12->setContentsMargins(0, 0, 0, 0);
        frame_16 = new QFrame(DSettingsDia);
        frame_16->setObjectName(QString::fromUtf8("frame_16"));
        frame_16->setFrameShape(QFrame::NoFrame);
        frame_16->setFrameShadow(QFrame::Plain);
        verticalLayout_13 = new QVBoxLayout(frame_16);
        verticalLayout_13->setSpacing(0);
        verticalLayout_13->setObjectName(QString::fromUtf8("verticalLayout_13"));
        verticalLayout_13->setContentsMargins(0, 0, 0, 0);
        frame_Title = new QFrame(frame_16);
        frame_Title->setObjectName(QString::fromUtf8("frame_Title"));
        frame_Title->setFrameShape(QFrame::NoFrame);
        frame_Title->setFrameShadow(QFrame::Plain);
        frame_Title->setMinimumSize(QSize(0, 45));
        frame_Title->setMaximumSize(QSize(16777215, 45));
        horizontalLayout = new QHBoxLayout(frame_Title);
        horizontalLayout->setSpacing(6);
        horizontalLayout->setObjectName(QString::fromUtf8("horizontalLayout"));
        horizontalLayout->setContentsMargins(35, 6, 12, 6);
        horizontalSpacer = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);

        horizontalLayout->addItem(horizontalSpacer);

        frame_LogoSet = new QFrame(frame_Title);
        frame_LogoSet->setObjectName(QString::fromUtf8("frame_LogoSet"));
        frame_LogoSet->setFrameShape(QFrame::NoFrame);
        frame_LogoSet->setFrameShadow(QFrame::Plain);
        frame_LogoSet->setMinimumSize(QSize(20, 20));
        frame_LogoSet->setMaximumSize(QSize(20, 20));
        frame_LogoSet->setStyleSheet(QString::fromUtf8("QFrame{border-image: url(:/images/zeblinLogo.png);}"));

        horizontalLayout->addWidget(frame_LogoSet);

        label_Title = new QLabel(frame_Title);
        label_Title->setObjectName(QString::fromUtf8("label_Title"));

        horizontalLayout->addWidget(label_Title);

        horizontalSpacer_2 = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);

        horizontalLayout->addItem(horizontalSpacer_2);

        pushButton_Close = new QPushButton(frame_Title);
        pushButton_Close->setObjectName(QString::fromUtf8("pushButton_Close"));
        pushButton_Close->setMinimumSize(QSize(20, 20));
        pushButton_Close->setMaximumSize(QSize(20, 20));
        pushButton_Close->setStyleSheet(QString::fromUtf8("QPushButton{border-image: url(:/images/mainpage/closeWindowDef.png);}\n"
"QPushButton:hover{border-image: url(:/images/mainpage/closeWindowSel.png);}\n"
"QPushButton:pressed{border-image: url(:/images/mainpage/closeWindowSel.png);}"));

        horizontalLayout->addWidget(pushButton_Close);


        verticalLayout_13->addWidget(frame_Title);

        frame_Bg = new QFrame(frame_16);
        frame_Bg->setObjectName(QString::fromUtf8("frame_Bg"));
        frame_Bg->setFrameShape(QFrame::NoFrame);
        frame_Bg->setFrameShadow(QFrame::Plain);
        horizontalLayout_3 = new QHBoxLayout(frame_Bg);
        horizontalLayout_3->setSpacing(0);
        horizontalLayout_3->setObjectName(QString::fromUtf8("horizontalLayout_3"));
        horizontalLayout_3->setContentsMargins(9, 0, -1, 0);
        frame_3 = new QFrame(frame_Bg);
        frame_3->setObjectName(QString::fromUtf8("frame_3"));
        frame_3->setFrameShape(QFrame::NoFrame);
        frame_3->setFrameShadow(QFrame::Plain);
        frame_3->setMinimumSize(QSize(130, 0));
        verticalLayout_2 = new QVBoxLayout(frame_3);
        verticalLayout_2->setObjectName(QString::fromUtf8("verticalLayout_2"));
        verticalLayout_2->setContentsMargins(0, 0, 0, 0);
        frame_4 = new QFrame(frame_3);
        frame_4->setObjectName(QString::fromUtf8("frame_4"));
        frame_4->setFrameShape(QFrame::NoFrame);
        frame_4->setFrameShadow(QFrame::Plain);
        verticalLayout_3 = new QVBoxLayout(frame_4);
        verticalLayout_3->setSpacing(3);
        verticalLayout_3->setObjectName(QString::fromUtf8("verticalLayout_3"));
        verticalLayout_3->setContentsMargins(0, 2, 0, 0);
        pushButton_General = new QPushButton(frame_4);
        pushButton_General->setObjectName(QString::fromUtf8("pushButton_General"));
        pushButton_General->setMinimumSize(QSize(0, 30));
        pushButton_General->setCheckable(true);
        pushButton_General->setChecked(true);

        verticalLayout_3->addWidget(pushButton_General);

        pushButton_About = new QPushButton(frame_4);
        pushButton_About->setObjectName(QString::fromUtf8("pushButton_About"));
        pushButton_About->setMinimumSize(QSize(0, 30));
        pushButton_About->setCheckable(true);

        verticalLayout_3->addWidget(pushButton_About);

        verticalSpacer = new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);

        verticalLayout_3->addItem(verticalSpacer);


        verticalLayout_2->addWidget(frame_4);


        horizontalLayout_3->addWidget(frame_3);

        stackedWidget = new QStackedWidget(frame_Bg);
        stackedWidget->setObjectName(QString::fromUtf8("stackedWidget"));
        page_Settings = new QWidget();
        page_Settings->setObjectName(QString::fromUtf8("page_Settings"));
        verticalLayout_7 = new QVBoxLayout(page_Settings);
        verticalLayout_7->setSpacing(6);
        verticalLayout_7->setObjectName(QString::fromUtf8("verticalLayout_7"));
        frame_5 = new QFrame(page_Settings);
        frame_5->setObjectName(QString::fromUtf8("frame_5"));
        frame_5->setFrameShape(QFrame::NoFrame);
        frame_5->setFrameShadow(QFrame::Plain);
        verticalLayout_4 = new QVBoxLayout(frame_5);
        verticalLayout_4->setObjectName(QString::fromUtf8("verticalLayout_4"));
        verticalLayout_4->setContentsMargins(-1, -1, -1, 0);
        label = new QLabel(frame_5);
        label->setObjectName(QString::fromUtf8("label"));

        verticalLayout_4->addWidget(label);

        frame_2 = new QFrame(frame_5);
        frame_2->setObjectName(QString::fromUtf8("frame_2"));
        frame_2->setFrameShape(QFrame::NoFrame);
        frame_2->setFrameShadow(QFrame::Plain);
        verticalLayout_9 = new QVBoxLayout(frame_2);
        verticalLayout_9->setObjectName(QString::fromUtf8("verticalLayout_9"));
        verticalLayout_9->setContentsMargins(-1, 0, -1, 0);
        comboBox_Language = new QComboBox(frame_2);
        comboBox_Language->setObjectName(QString::fromUtf8("comboBox_Language"));
        comboBox_Language->setMinimumSize(QSize(0, 25));
        comboBox_Language->setMaximumSize(QSize(150, 16777215));

        verticalLayout_9->addWidget(comboBox_Language);


        verticalLayout_4->addWidget(frame_2);


        verticalLayout_7->addWidget(frame_5);

        frame_6 = new QFrame(page_Settings);
        frame_6->setObjectName(QString::fromUtf8("frame_6"));
        frame_6->setFrameShape(QFrame::NoFrame);
        frame_6->setFrameShadow(QFrame::Plain);
        verticalLayout_5 = new QVBoxLayout(frame_6);
        verticalLayout_5->setObjectName(QString::fromUtf8("verticalLayout_5"));
        verticalLayout_5->setContentsMargins(-1, -1, -1, 0);
        label_2 = new QLabel(frame_6);
        label_2->setObjectName(QString::fromUtf8("label_2"));

        verticalLayout_5->addWidget(label_2);

        frame_9 = new QFrame(frame_6);
        frame_9->setObjectName(QString::fromUtf8("frame_9"));
        frame_9->setFrameShape(QFrame::NoFrame);
        frame_9->setFrameShadow(QFrame::Plain);
        verticalLayout_10 = new QVBoxLayout(frame_9);
        verticalLayout_10->setSpacing(9);
        verticalLayout_10->setObjectName(QString::fromUtf8("verticalLayout_10"));
        verticalLayout_10->setContentsMargins(-1, 0, -1, 0);
        comboBox_Theme = new QComboBox(frame_9);
        comboBox_Theme->setObjectName(QString::fromUtf8("comboBox_Theme"));
        comboBox_Theme->setMinimumSize(QSize(0, 25));
        comboBox_Theme->setMaximumSize(QSize(150, 16777215));

        verticalLayout_10->addWidget(comboBox_Theme);

        checkBox_UsingBgImage = new QCheckBox(frame_9);
        checkBox_UsingBgImage->setObjectName(QString::fromUtf8("checkBox_UsingBgImage"));

        verticalLayout_10->addWidget(checkBox_UsingBgImage);


        verticalLayout_5->addWidget(frame_9);


        verticalLayout_7->addWidget(frame_6);

        frame_7 = new QFrame(page_Settings);
        frame_7->setObjectName(QString::fromUtf8("frame_7"));
        frame_7->setFrameShape(QFrame::NoFrame);
        frame_7->setFrameShadow(QFrame::Plain);
        verticalLayout_6 = new QVBoxLayout(frame_7);
        verticalLayout_6->setObjectName(QString::fromUtf8("verticalLayout_6"));
        verticalLayout_6->setContentsMargins(-1, -1, -1, 0);
        label_3 = new QLabel(frame_7);
        label_3->setObjectName(QString::fromUtf8("label_3"));

        verticalLayout_6->addWidget(label_3);

        frame_8 = new QFrame(frame_7);
        frame_8->setObjectName(QString::fromUtf8("frame_8"));
        frame_8->setFrameShape(QFrame::NoFrame);
        frame_8->setFrameShadow(QFrame::Plain);
        verticalLayout_8 = new QVBoxLayout(frame_8);
        verticalLayout_8->setObjectName(QString::fromUtf8("verticalLayout_8"));
        verticalLayout_8->setContentsMargins(-1, 0, -1, 0);
        checkBox_AutoStart = new QCheckBox(frame_8);
        checkBox_AutoStart->setObjectName(QString::fromUtf8("checkBox_AutoStart"));

        verticalLayout_8->addWidget(checkBox_AutoStart);

        checkBox_Close = new QCheckBox(frame_8);
        checkBox_Close->setObjectName(QString::fromUtf8("checkBox_Close"));

        verticalLayout_8->addWidget(checkBox_Close);


        verticalLayout_6->addWidget(frame_8);


        verticalLayout_7->addWidget(frame_7);

        frame_11 = new QFrame(page_Settings);
        frame_11->setObjectName(QString::fromUtf8("frame_11"));
        frame_11->setFrameShape(QFrame::NoFrame);
        frame_11->setFrameShadow(QFrame::Plain);
        verticalLayout_14 = new QVBoxLayout(frame_11);
        verticalLayout_14->setObjectName(QString::fromUtf8("verticalLayout_14"));
        verticalLayout_14->setContentsMargins(-1, -1, -1, 0);
        label_4 = new QLabel(frame_11);
        label_4->setObjectName(QString::fromUtf8("label_4"));

        verticalLayout_14->addWidget(label_4);

        frame_17 = new QFrame(frame_11);
        frame_17->setObjectName(QString::fromUtf8("frame_17"));
        frame_17->setFrameShape(QFrame::NoFrame);
        frame_17->setFrameShadow(QFrame::Plain);
        horizontalLayout_10 = new QHBoxLayout(frame_17);
        horizontalLayout_10->setObjectName(QString::fromUtf8("horizontalLayout_10"));
        horizontalLayout_10->setContentsMargins(-1, 0, -1, 0);
        pushButton_UpgradeCheck = new QPushButton(frame_17);
        pushButton_UpgradeCheck->setObjectName(QString::fromUtf8("pushButton_UpgradeCheck"));
        pushButton_UpgradeCheck->setMinimumSize(QSize(240, 40));

        horizontalLayout_10->addWidget(pushButton_UpgradeCheck);

        horizontalSpacer_3 = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);

        horizontalLayout_10->addItem(horizontalSpacer_3);


        verticalLayout_14->addWidget(frame_17);


        verticalLayout_7->addWidget(frame_11);

        frame_18 = new QFrame(page_Settings);
        frame_18->setObjectName(QString::fromUtf8("frame_18"));
        frame_18->setFrameShape(QFrame::NoFrame);
        frame_18->setFrameShadow(QFrame::Plain);
        horizontalLayout_11 = new QHBoxLayout(frame_18);
        horizontalLayout_11->setSpacing(10);
        horizontalLayout_11->setObjectName(QString::fromUtf8("horizontalLayout_11"));
        horizontalLayout_11->setContentsMargins(19, -1, -1, 0);
        pushButton_feedbock = new QPushButton(frame_18);
        pushButton_feedbock->setObjectName(QString::fromUtf8("pushButton_feedbock"));
        pushButton_feedbock->setMinimumSize(QSize(105, 30));

        horizontalLayout_11->addWidget(pushButton_feedbock);

        pushButton_support = new QPushButton(frame_18);
        pushButton_support->setObjectName(QString::fromUtf8("pushButton_support"));
        pushButton_support->setMinimumSize(QSize(105, 30));

        horizontalLayout_11->addWidget(pushButton_support);

        horizontalSpacer_4 = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);

        horizontalLayout_11->addItem(horizontalSpacer_4);


        verticalLayout_7->addWidget(frame_18);

        frame_19 = new QFrame(page_Settings);
        frame_19->setObjectName(QString::fromUtf8("frame_19"));
        frame_19->setFrameShape(QFrame::NoFrame);
        frame_19->setFrameShadow(QFrame::Plain);
        horizontalLayout_12 = new QHBoxLayout(frame_19);
        horizontalLayout_12->setSpacing(10);
        horizontalLayout_12->setObjectName(QString::fromUtf8("horizontalLayout_12"));
        horizontalLayout_12->setContentsMargins(19, -1, -1, 0);
        pushButton_feedbock02 = new QPushButton(frame_19);
        pushButton_feedbock02->setObjectName(QString::fromUtf8("pushButton_feedbock02"));
        pushButton_feedbock02->setMinimumSize(QSize(105, 30));

        horizontalLayout_12->addWidget(pushButton_feedbock02);

        pushButton_support02 = new QPushButton(frame_19);
        pushButton_support02->setObjectName(QString::fromUtf8("pushButton_support02"));
        pushButton_support02->setMinimumSize(QSize(105, 30));

        horizontalLayout_12->addWidget(pushButton_support02);

        horizontalSpacer_5 = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);

        horizontalLayout_12->addItem(horizontalSpacer_5);


        verticalLayout_7->addWidget(frame_19);

        verticalSpacer_2 = new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);

        verticalLayout_7->addItem(verticalSpacer_2);

        stackedWidget->addWidget(page_Settings);
        page_TipInfo = new QWidget();
        page_TipInfo->setObjectName(QString::fromUtf8("page_TipInfo"));
        horizontalLayout_2 = new QHBoxLayout(page_TipInfo);
        horizontalLayout_2->setObjectName(QString::fromUtf8("horizontalLayout_2"));
        frame = new QFrame(page_TipInfo);
        frame->setObjectName(QString::fromUtf8("frame"));
        frame->setFrameShape(QFrame::NoFrame);
        frame->setFrameShadow(QFrame::Plain);
        verticalLayout = new QVBoxLayout(frame);
        verticalLayout->setObjectName(QString::fromUtf8("verticalLayout"));
        frame_10 = new QFrame(frame);
        frame_10->setObjectName(QString::fromUtf8("frame_10"));
        frame_10->setFrameShape(QFrame::NoFrame);
        frame_10->setFrameShadow(QFrame::Plain);
        horizontalLayout_4 = new QHBoxLayout(frame_10);
        horizontalLayout_4->setSpacing(9);
        horizontalLayout_4->setObjectName(QString::fromUtf8("horizontalLayout_4"));
        horizontalSpacer_6 = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);

        horizontalLayout_4->addItem(horizontalSpacer_6);

        frame_CompanyLogo = new QFrame(frame_10);
        frame_CompanyLogo->setObjectName(QString::fromUtf8("frame_CompanyLogo"));
        frame_CompanyLogo->setFrameShape(QFrame::NoFrame);
        frame_CompanyLogo->setFrameShadow(QFrame::Plain);
        frame_CompanyLogo->setMinimumSize(QSize(65, 65));
        frame_CompanyLogo->setMaximumSize(QSize(65, 65));
        frame_CompanyLogo->setStyleSheet(QString::fromUtf8("QFrame#frame_CompanyLogo{border-image: url(:/images/zeblinLogo.png);}"));

        horizontalLayout_4->addWidget(frame_CompanyLogo);

        frame_13 = new QFrame(frame_10);
        frame_13->setObjectName(QString::fromUtf8("frame_13"));
        frame_13->setFrameShape(QFrame::NoFrame);
        frame_13->setFrameShadow(QFrame::Plain);
        verticalLayout_11 = new QVBoxLayout(frame_13);
        verticalLayout_11->setSpacing(0);
        verticalLayout_11->setObjectName(QString::fromUtf8("verticalLayout_11"));
        verticalLayout_11->setContentsMargins(-1, 0, -1, 0);
        label_AppName = new QLabel(frame_13);
        label_AppName->setObjectName(QString::fromUtf8("label_AppName"));
        label_AppName->setAlignment(Qt::AlignLeading|Qt::AlignLeft|Qt::AlignVCenter);

        verticalLayout_11->addWidget(label_AppName);

        label_APP = new QLabel(frame_13);
        label_APP->setObjectName(QString::fromUtf8("label_APP"));

        verticalLayout_11->addWidget(label_APP);


        horizontalLayout_4->addWidget(frame_13);

        horizontalSpacer_7 = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);

        horizontalLayout_4->addItem(horizontalSpacer_7);


        verticalLayout->addWidget(frame_10);

        frame_14 = new QFrame(frame);
        frame_14->setObjectName(QString::fromUtf8("frame_14"));
        frame_14->setFrameShape(QFrame::NoFrame);
        frame_14->setFrameShadow(QFrame::Plain);
        horizontalLayout_6 = new QHBoxLayout(frame_14);
        horizontalLayout_6->setObjectName(QString::fromUtf8("horizontalLayout_6"));
        horizontalLayout_6->setContentsMargins(0, -1, 0, -1);
        label_Copyright = new QLabel(frame_14);
        label_Copyright->setObjectName(QString::fromUtf8("label_Copyright"));
        label_Copyright->setAlignment(Qt::AlignCenter);

        horizontalLayout_6->addWidget(label_Copyright);


        verticalLayout->addWidget(frame_14);

        frame_12 = new QFrame(frame);
        frame_12->setObjectName(QString::fromUtf8("frame_12"));
        frame_12->setFrameShape(QFrame::NoFrame);
        frame_12->setFrameShadow(QFrame::Plain);
        horizontalLayout_5 = new QHBoxLayout(frame_12);
        horizontalLayout_5->setObjectName(QString::fromUtf8("horizontalLayout_5"));
        label_AppVersion = new QLabel(frame_12);
        label_AppVersion->setObjectName(QString::fromUtf8("label_AppVersion"));
        label_AppVersion->setAlignment(Qt::AlignCenter);

        horizontalLayout_5->addWidget(label_AppVersion);


        verticalLayout->addWidget(frame_12);

        frame_15 = new QFrame(frame);
        frame_15->setObjectName(QString::fromUtf8("frame_15"));
        frame_15->setFrameShape(QFrame::NoFrame);
        frame_15->setFrameShadow(QFrame::Plain);
        horizontalLayout_7 = new QHBoxLayout(frame_15);
        horizontalLayout_7->setObjectName(QString::fromUtf8("horizontalLayout_7"));
        pushButton_CheckAppUpdate = new QPushButton(frame_15);
        pushButton_CheckAppUpdate->setObjectName(QString::fromUtf8("pushButton_CheckAppUpdate"));
        pushButton_CheckAppUpdate->setMinimumSize(QSize(0, 40));
        pushButton_CheckAppUpdate->setMaximumSize(QSize(250, 16777215));

        horizontalLayout_7->addWidget(pushButton_CheckAppUpdate);


        verticalLayout->addWidget(frame_15);

        frame_Link = new QFrame(frame);
        frame_Link->setObjectName(QString::fromUtf8("frame_Link"));
        frame_Link->setFrameShape(QFrame::NoFrame);
        frame_Link->setFrameShadow(QFrame::Plain);
        horizontalLayout_8 = new QHBoxLayout(frame_Link);
        horizontalLayout_8->setObjectName(QString::fromUtf8("horizontalLayout_8"));
        label_Link = new QLabel(frame_Link);
        label_Link->setObjectName(QString::fromUtf8("label_Link"));
        label_Link->setAlignment(Qt::AlignCenter);

        horizontalLayout_8->addWidget(label_Link);


        verticalLayout->addWidget(frame_Link);

        verticalSpacer_3 = new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);

        verticalLayout->addItem(verticalSpacer_3);


        horizontalLayout_2->addWidget(frame);

        stackedWidget->addWidget(page_TipInfo);

        horizontalLayout_3->addWidget(stackedWidget);


        verticalLayout_13->addWidget(frame_Bg);


        verticalLayout_12->addWidget(frame_16);


        retranslateUi(DSettingsDia);

        stackedWidget->setCurrentIndex(0);


        QMetaObject::connectSlotsByName(DSettingsDia);
    } // setupUi

    void retranslateUi(QDialog *DSettingsDia)
    {
        DSettingsDia->setWindowTitle(QCoreApplication::translate("DSettingsDia", "DSettingsDia", nullptr));
        label_Title->setText(QCoreApplication::translate("DSettingsDia", "Settings", nullptr));
        pushButton_Close->setText(QString());
        pushButton_General->setText(QCoreApplication::translate("DSettingsDia", "General", nullptr));
        pushButton_About->setText(QCoreApplication::translate("DSettingsDia", "About", nullptr));
        label->setText(QCoreApplication::translate("DSettingsDia", "Language", nullptr));
        label_2->setText(QCoreApplication::translate("DSettingsDia", "Theme", nullptr));
        checkBox_UsingBgImage->setText(QCoreApplication::translate("DSettingsDia", "Background image", nullptr));
        label_3->setText(QCoreApplication::translate("DSettingsDia", "Auto start", nullptr));
        checkBox_AutoStart->setText(QCoreApplication::translate("DSettingsDia", "Launch applications when the system starts (Minimized)", nullptr));
        checkBox_Close->setText(QCoreApplication::translate("DSettingsDia", "Close startup to tray", nullptr));
        label_4->setText(QCoreApplication::translate("DSettingsDia", "Upgrade", nullptr));
        pushButton_UpgradeCheck->setText(QCoreApplication::translate("DSettingsDia", "Firmware upgrade check", nullptr));
        pushButton_feedbock->setText(QCoreApplication::translate("DSettingsDia", "Online shop", nullptr));
        pushButton_support->setText(QCoreApplication::translate("DSettingsDia", "Support", nullptr));
        pushButton_feedbock02->setText(QCoreApplication::translate("DSettingsDia", "SendFeedback", nullptr));
        pushButton_support02->setText(QCoreApplication::translate("DSettingsDia", "Support", nullptr));
        label_AppName->setText(QCoreApplication::translate("DSettingsDia", "Company", nullptr));
        label_APP->setText(QCoreApplication::translate("DSettingsDia", "Application software", nullptr));
        label_Copyright->setText(QCoreApplication::translate("DSettingsDia", "Copyright", nullptr));
        label_AppVersion->setText(QCoreApplication::translate("DSettingsDia", "Version", nullptr));
        pushButton_CheckAppUpdate->setText(QCoreApplication::translate("DSettingsDia", "Check Update", nullptr));
        label_Link->setText(QCoreApplication::translate("DSettingsDia", "Link", nullptr));
    } // retranslateUi

};

namespace Ui {
    class DSettingsDia: public Ui_DSettingsDia {};
} // namespace Ui

QT_END_NAMESPACE

#endif // UI_DSETTINGSDIA_H
