/********************************************************************************
** Form generated from reading UI file 'DDevicePage.ui'
**
** Created by: Qt User Interface Compiler version 5.15.8
**
** WARNING! All changes made in this file will be lost when recompiling UI file!
********************************************************************************/

#ifndef UI_DDEVICEPAGE_H
#define UI_DDEVICEPAGE_H

#include <QtCore/QVariant>
#include <QtGui/QIcon>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>
#include <QtWidgets/QWidget>
#include "BatteryItem.h"
#include "TextMoveWidget.h"

QT_BEGIN_NAMESPACE

class Ui_DDevicePage
{
public:
    QHBoxLayout *horizontalLayout;
    QFrame *frame_left;
    QVBoxLayout *verticalLayout;
    QFrame *frame;
    QHBoxLayout *horizontalLayout_2;
    QLabel *label;
    QWidget *widget_4;
    QVBoxLayout *verticalLayout_3;
    QScrollArea *scrollArea_2;
    QWidget *scrollAreaWidgetContents_2;
    QVBoxLayout *verticalLayout_17;
    QSpacerItem *verticalSpacer;
    QFrame *frame_Url;
    QHBoxLayout *horizontalLayout_3;
    QLabel *label_Url;
    QFrame *frame_Right;
    QHBoxLayout *horizontalLayout_30;
    QStackedWidget *stackedWidget_3;
    QWidget *page_HaveDevice;
    QVBoxLayout *verticalLayout_4;
    QFrame *frame_RightTop;
    QVBoxLayout *verticalLayout_5;
    QWidget *widget_Device;
    QHBoxLayout *horizontalLayout_4;
    QStackedWidget *stackedWidget_DeviceChang;
    QWidget *page_deviceShow;
    QHBoxLayout *horizontalLayout_5;
    QFrame *frame_32;
    QHBoxLayout *horizontalLayout_6;
    QWidget *hidDeviceShowFrame;
    QHBoxLayout *horizontalLayout_17;
    QWidget *page_MouseLight;
    QHBoxLayout *horizontalLayout_7;
    QWidget *mouseLightFrame;
    QWidget *page_Onboard;
    QHBoxLayout *horizontalLayout_8;
    QFrame *onboardFrame;
    QFrame *frame_9;
    QHBoxLayout *horizontalLayout_9;
    QSpacerItem *horizontalSpacer;
    TextMoveWidget *widget_MoveTip;
    QSpacerItem *horizontalSpacer_2;
    QPushButton *pushButton_Reset;
    QFrame *frame_Operate;
    QHBoxLayout *horizontalLayout_22;
    QFrame *frame_7;
    QHBoxLayout *horizontalLayout_10;
    QToolButton *toolButton_CustomKey;
    QToolButton *toolButton_TriggerSetting;
    QToolButton *toolButton_SeniorKey;
    QToolButton *toolButton_LightConfig;
    QToolButton *toolButton_Performance;
    QToolButton *toolButton_MacroDialog;
    QSpacerItem *horizontalSpacer_3;
    QFrame *frame_2;
    QHBoxLayout *horizontalLayout_11;
    QSpacerItem *horizontalSpacer_4;
    QFrame *frame_TestOperate;
    QHBoxLayout *horizontalLayout_12;
    QPushButton *pushButton_Test;
    QPushButton *pushButton_ChangModeTest;
    QLabel *label_ChangModeTest;
    QPushButton *pushButton_MoreSmall;
    QPushButton *pushButton_MoreBig;
    QLabel *label_Multiple;
    QFrame *frame_FillSpace;
    QSpacerItem *horizontalSpacer_5;
    QFrame *frame_8;
    QHBoxLayout *horizontalLayout_13;
    QLabel *label_Mode;
    QFrame *frame_6;
    QHBoxLayout *horizontalLayout_14;
    QLabel *label_Charging;
    QFrame *frame_Battery;
    QHBoxLayout *horizontalLayout_15;
    BatteryItem *label_ElectricityNum;
    QFrame *frame_4;
    QHBoxLayout *horizontalLayout_16;
    QStackedWidget *stackedWidget_2;
    QWidget *page_ProfileList;
    QHBoxLayout *horizontalLayout_18;
    QComboBox *comboBox_profileList;
    QWidget *page_ModifyName;
    QHBoxLayout *horizontalLayout_19;
    QLineEdit *lineEdit_profileName;
    QFrame *frame_3;
    QHBoxLayout *horizontalLayout_20;
    QPushButton *pushButton_Save;
    QPushButton *pushButton_Cancel;
    QFrame *frame_5;
    QHBoxLayout *horizontalLayout_21;
    QPushButton *pushButton_ProfileOperate;
    QWidget *widget_RightBottom;
    QHBoxLayout *horizontalLayout_23;
    QStackedWidget *stackedWidget;
    QWidget *page_CustomKeys;
    QHBoxLayout *horizontalLayout_24;
    QWidget *page_LightsConfig;
    QHBoxLayout *horizontalLayout_25;
    QWidget *page_Performance;
    QHBoxLayout *horizontalLayout_26;
    QWidget *page_TriggerSetting;
    QHBoxLayout *horizontalLayout_27;
    QWidget *page_TipShow;
    QHBoxLayout *horizontalLayout_28;
    QFrame *frame_28;
    QVBoxLayout *verticalLayout_6;
    QSpacerItem *verticalSpacer_2;
    QFrame *frame_29;
    QHBoxLayout *horizontalLayout_29;
    QSpacerItem *horizontalSpacer_6;
    QFrame *frame_30;
    QSpacerItem *horizontalSpacer_7;
    QLabel *label_Tip;
    QSpacerItem *verticalSpacer_3;

    void setupUi(QWidget *DDevicePage)
    {
        if (DDevicePage->objectName().isEmpty())
            DDevicePage->setObjectName(QString::fromUtf8("DDevicePage"));
        DDevicePage->resize(1280, 700);
        horizontalLayout = new QHBoxLayout(DDevicePage);
        horizontalLayout->setSpacing(0);
        horizontalLayout->setObjectName(QString::fromUtf8("horizontalLayout"));
        horizontalLayout->setContentsMargins(0, 0, 0, 0);
        frame_left = new QFrame(DDevicePage);
        frame_left->setObjectName(QString::fromUtf8("frame_left"));
        frame_left->setMinimumSize(QSize(225, 0));
        frame_left->setMaximumSize(QSize(225, 16777215));
        frame_left->setFrameShape(QFrame::NoFrame);
        frame_left->setLineWidth(0);
        frame_left->setStyleSheet(QString::fromUtf8("QFrame#frame_left{background-color: rgb(34, 34, 58);}"));
        verticalLayout = new QVBoxLayout(frame_left);
        verticalLayout->setSpacing(0);
        verticalLayout->setObjectName(QString::fromUtf8("verticalLayout"));
        verticalLayout->setContentsMargins(0, 0, 0, 0);
        frame = new QFrame(frame_left);
        frame->setObjectName(QString::fromUtf8("frame"));
        frame->setMinimumSize(QSize(0, 45));
        frame->setStyleSheet(QString::fromUtf8("QFrame#frame{background-color: rgb(34, 34, 58);}"));
        horizontalLayout_2 = new QHBoxLayout(frame);
        horizontalLayout_2->setObjectName(QString::fromUtf8("horizontalLayout_2"));
        horizontalLayout_2->setContentsMargins(0, 0, 0, 0);
        label = new QLabel(frame);
        label->setObjectName(QString::fromUtf8("label"));
        label->setStyleSheet(QString::fromUtf8("QLabel#label{color: rgb(158, 158, 158); font: 75 12pt \"\345\276\256\350\275\257\351\233\205\351\273\221\";}"));
        label->setAlignment(Qt::AlignCenter);

        horizontalLayout_2->addWidget(label);


        verticalLayout->addWidget(frame);

        widget_4 = new QWidget(frame_left);
        widget_4->setObjectName(QString::fromUtf8("widget_4"));
        verticalLayout_3 = new QVBoxLayout(widget_4);
        verticalLayout_3->setSpacing(0);
        verticalLayout_3->setObjectName(QString::fromUtf8("verticalLayout_3"));
        verticalLayout_3->setContentsMargins(0, 0, 0, 0);
        scrollArea_2 = new QScrollArea(widget_4);
        scrollArea_2->setObjectName(QString::fromUtf8("scrollArea_2"));
        scrollArea_2->setFocusPolicy(Qt::WheelFocus);
        scrollArea_2->setAutoFillBackground(false);
        scrollArea_2->setFrameShape(QFrame::NoFrame);
        scrollArea_2->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        scrollArea_2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scrollArea_2->setWidgetResizable(true);
        scrollAreaWidgetContents_2 = new QWidget();
        scrollAreaWidgetContents_2->setObjectName(QString::fromUtf8("scrollAreaWidgetContents_2"));
        scrollAreaWidgetContents_2->setGeometry(QRect(0, 0, 225, 625));
        scrollAreaWidgetContents_2->setStyleSheet(QString::fromUtf8("QWidget#scrollAreaWidgetContents_2{background-color: rgb(34, 34, 58);}"));
        verticalLayout_17 = new QVBoxLayout(scrollAreaWidgetContents_2);
        verticalLayout_17->setSpacing(0);
        verticalLayout_17->setObjectName(QString::fromUtf8("verticalLayout_17"));
        verticalLayout_17->setContentsMargins(0, 0, 0, 0);
        verticalSpacer = new QSpacerItem(20, 337, QSizePolicy::Minimum, QSizePolicy::Expanding);

        verticalLayout_17->addItem(verticalSpacer);

        scrollArea_2->setWidget(scrollAreaWidgetContents_2);

        verticalLayout_3->addWidget(scrollArea_2);


        verticalLayout->addWidget(widget_4);

        frame_Url = new QFrame(frame_left);
        frame_Url->setObjectName(QString::fromUtf8("frame_Url"));
        frame_Url->setMinimumSize(QSize(0, 30));
        frame_Url->setMaximumSize(QSize(16777215, 30));
        frame_Url->setStyleSheet(QString::fromUtf8("QFrame#frame_Url{border: none; border-top: 3px solid rgb(52, 52, 86); background-color: rgb(34, 34, 58);}"));
        horizontalLayout_3 = new QHBoxLayout(frame_Url);
        horizontalLayout_3->setObjectName(QString::fromUtf8("horizontalLayout_3"));
        horizontalLayout_3->setContentsMargins(0, 0, 0, 0);
        label_Url = new QLabel(frame_Url);
        label_Url->setObjectName(QString::fromUtf8("label_Url"));
        label_Url->setStyleSheet(QString::fromUtf8("QLabel#label_Url{color: rgb(255, 143, 31); font: 75 10pt \"\345\276\256\350\275\257\351\233\205\351\273\221\";}"));
        label_Url->setAlignment(Qt::AlignCenter);

        horizontalLayout_3->addWidget(label_Url);


        verticalLayout->addWidget(frame_Url);


        horizontalLayout->addWidget(frame_left);

        frame_Right = new QFrame(DDevicePage);
        frame_Right->setObjectName(QString::fromUtf8("frame_Right"));
        frame_Right->setMinimumSize(QSize(200, 0));
        frame_Right->setLineWidth(0);
        frame_Right->setStyleSheet(QString::fromUtf8("QFrame#frame_Right{background-color: rgb(26, 27, 49);}"));
        horizontalLayout_30 = new QHBoxLayout(frame_Right);
        horizontalLayout_30->setSpacing(0);
        horizontalLayout_30->setObjectName(QString::fromUtf8("horizontalLayout_30"));
        horizontalLayout_30->setContentsMargins(0, 0, 0, 0);
        stackedWidget_3 = new QStackedWidget(frame_Right);
        stackedWidget_3->setObjectName(QString::fromUtf8("stackedWidget_3"));
        page_HaveDevice = new QWidget();
        page_HaveDevice->setObjectName(QString::fromUtf8("page_HaveDevice"));
        verticalLayout_4 = new QVBoxLayout(page_HaveDevice);
        verticalLayout_4->setSpacing(0);
        verticalLayout_4->setObjectName(QString::fromUtf8("verticalLayout_4"));
        verticalLayout_4->setContentsMargins(0, 0, 0, 0);
        frame_RightTop = new QFrame(page_HaveDevice);
        frame_RightTop->setObjectName(QString::fromUtf8("frame_RightTop"));
        verticalLayout_5 = new QVBoxLayout(frame_RightTop);
        verticalLayout_5->setSpacing(0);
        verticalLayout_5->setObjectName(QString::fromUtf8("verticalLayout_5"));
        verticalLayout_5->setContentsMargins(0, 0, 0, 0);
        widget_Device = new QWidget(frame_RightTop);
        widget_Device->setObjectName(QString::fromUtf8("widget_Device"));
        horizontalLayout_4 = new QHBoxLayout(widget_Device);
        horizontalLayout_4->setObjectName(QString::fromUtf8("horizontalLayout_4"));
        horizontalLayout_4->setContentsMargins(0, 0, 0, 0);
        stackedWidget_DeviceChang = new QStackedWidget(widget_Device);
        stackedWidget_DeviceChang->setObjectName(QString::fromUtf8("stackedWidget_DeviceChang"));
        page_deviceShow = new QWidget();
        page_deviceShow->setObjectName(QString::fromUtf8("page_deviceShow"));
        horizontalLayout_5 = new QHBoxLayout(page_deviceShow);
        horizontalLayout_5->setObjectName(QString::fromUtf8("horizontalLayout_5"));
        horizontalLayout_5->setContentsMargins(0, 0, 0, 0);
        frame_32 = new QFrame(page_deviceShow);
        frame_32->setObjectName(QString::fromUtf8("frame_32"));
        frame_32->setMinimumSize(QSize(30, 0));
        horizontalLayout_6 = new QHBoxLayout(frame_32);
        horizontalLayout_6->setObjectName(QString::fromUtf8("horizontalLayout_6"));
        horizontalLayout_6->setContentsMargins(0, 0, 0, 0);
        hidDeviceShowFrame = new QWidget(frame_32);
        hidDeviceShowFrame->setObjectName(QString::fromUtf8("hidDeviceShowFrame"));
        hidDeviceShowFrame->setMinimumSize(QSize(500, 200));
        horizontalLayout_17 = new QHBoxLayout(hidDeviceShowFrame);
        horizontalLayout_17->setSpacing(0);
        horizontalLayout_17->setObjectName(QString::fromUtf8("horizontalLayout_17"));
        horizontalLayout_17->setContentsMargins(0, 0, 0, 0);

        horizontalLayout_6->addWidget(hidDeviceShowFrame);


        horizontalLayout_5->addWidget(frame_32);

        stackedWidget_DeviceChang->addWidget(page_deviceShow);
        page_MouseLight = new QWidget();
        page_MouseLight->setObjectName(QString::fromUtf8("page_MouseLight"));
        horizontalLayout_7 = new QHBoxLayout(page_MouseLight);
        horizontalLayout_7->setObjectName(QString::fromUtf8("horizontalLayout_7"));
        horizontalLayout_7->setContentsMargins(0, 0, 0, 0);
        mouseLightFrame = new QWidget(page_MouseLight);
        mouseLightFrame->setObjectName(QString::fromUtf8("mouseLightFrame"));

        horizontalLayout_7->addWidget(mouseLightFrame);

        stackedWidget_DeviceChang->addWidget(page_MouseLight);
        page_Onboard = new QWidget();
        page_Onboard->setObjectName(QString::fromUtf8("page_Onboard"));
        horizontalLayout_8 = new QHBoxLayout(page_Onboard);
        horizontalLayout_8->setObjectName(QString::fromUtf8("horizontalLayout_8"));
        horizontalLayout_8->setContentsMargins(0, 0, 0, 0);
        onboardFrame = new QFrame(page_Onboard);
        onboardFrame->setObjectName(QString::fromUtf8("onboardFrame"));

        horizontalLayout_8->addWidget(onboardFrame);

        stackedWidget_DeviceChang->addWidget(page_Onboard);

        horizontalLayout_4->addWidget(stackedWidget_DeviceChang);


        verticalLayout_5->addWidget(widget_Device);

        frame_9 = new QFrame(frame_RightTop);
        frame_9->setObjectName(QString::fromUtf8("frame_9"));
        frame_9->setMinimumSize(QSize(0, 33));
        frame_9->setMaximumSize(QSize(16777215, 33));
        horizontalLayout_9 = new QHBoxLayout(frame_9);
        horizontalLayout_9->setSpacing(6);
        horizontalLayout_9->setObjectName(QString::fromUtf8("horizontalLayout_9"));
        horizontalLayout_9->setContentsMargins(190, 0, 9, 0);
        horizontalSpacer = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);

        horizontalLayout_9->addItem(horizontalSpacer);

        widget_MoveTip = new TextMoveWidget(frame_9);
        widget_MoveTip->setObjectName(QString::fromUtf8("widget_MoveTip"));
        widget_MoveTip->setMinimumSize(QSize(550, 0));

        horizontalLayout_9->addWidget(widget_MoveTip);

        horizontalSpacer_2 = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);

        horizontalLayout_9->addItem(horizontalSpacer_2);

        pushButton_Reset = new QPushButton(frame_9);
        pushButton_Reset->setObjectName(QString::fromUtf8("pushButton_Reset"));
        pushButton_Reset->setMinimumSize(QSize(181, 30));
        pushButton_Reset->setStyleSheet(QString::fromUtf8("#pushButton_Reset{color: rgb(205, 205, 205); font: 75 11pt \"\345\276\256\350\275\257\351\233\205\351\273\221\"; border: 2px solid rgb(52, 52, 86); border-radius: 8px;}\n"
"#pushButton_Reset:hover{border: 2px solid rgb(255, 143, 31);}"));
        QIcon icon;
        icon.addFile(QString::fromUtf8(":/images/Reset.png"), QSize(), QIcon::Normal, QIcon::Off);
        pushButton_Reset->setIcon(icon);
        pushButton_Reset->setIconSize(QSize(18, 18));

        horizontalLayout_9->addWidget(pushButton_Reset);


        verticalLayout_5->addWidget(frame_9);

        frame_Operate = new QFrame(frame_RightTop);
        frame_Operate->setObjectName(QString::fromUtf8("frame_Operate"));
        frame_Operate->setMinimumSize(QSize(0, 40));
        frame_Operate->setMaximumSize(QSize(16777215, 40));
        horizontalLayout_22 = new QHBoxLayout(frame_Operate);
        horizontalLayout_22->setSpacing(18);
        horizontalLayout_22->setObjectName(QString::fromUtf8("horizontalLayout_22"));
        horizontalLayout_22->setContentsMargins(0, 0, 9, 4);
        frame_7 = new QFrame(frame_Operate);
        frame_7->setObjectName(QString::fromUtf8("frame_7"));
        frame_7->setMinimumSize(QSize(250, 0));
        horizontalLayout_10 = new QHBoxLayout(frame_7);
        horizontalLayout_10->setSpacing(6);
        horizontalLayout_10->setObjectName(QString::fromUtf8("horizontalLayout_10"));
        horizontalLayout_10->setContentsMargins(0, 6, 0, 0);
        toolButton_CustomKey = new QToolButton(frame_7);
        toolButton_CustomKey->setObjectName(QString::fromUtf8("toolButton_CustomKey"));
        toolButton_CustomKey->setMinimumSize(QSize(28, 28));
        toolButton_CustomKey->setMaximumSize(QSize(28, 28));
        toolButton_CustomKey->setStyleSheet(QString::fromUtf8("#toolButton_CustomKey{border-image: url(:/images/customMadeDef.png); background: transparent; border: none;}\n"
"#toolButton_CustomKey:hover, #toolButton_CustomKey:pressed{border-image: url(:/images/customMadeSel.png);}\n"
"#toolButton_CustomKey:checked{border-image: url(:/images/customMadeSel.png);}"));
        toolButton_CustomKey->setCheckable(true);
        toolButton_CustomKey->setChecked(true);

        horizontalLayout_10->addWidget(toolButton_CustomKey);

        toolButton_TriggerSetting = new QToolButton(frame_7);
        toolButton_TriggerSetting->setObjectName(QString::fromUtf8("toolButton_TriggerSetting"));
        toolButton_TriggerSetting->setMinimumSize(QSize(28, 28));
        toolButton_TriggerSetting->setMaximumSize(QSize(28, 28));
        toolButton_TriggerSetting->setStyleSheet(QString::fromUtf8("#toolButton_TriggerSetting{border-image: url(:/images/triggerSettingDef.png); background: transparent; border: none;}\n"
"#toolButton_TriggerSetting:hover, #toolButton_TriggerSetting:pressed{border-image: url(:/images/triggerSettingSel.png);}\n"
"#toolButton_TriggerSetting:checked{border-image: url(:/images/triggerSettingSel.png);}"));
        toolButton_TriggerSetting->setCheckable(true);

        horizontalLayout_10->addWidget(toolButton_TriggerSetting);

        toolButton_SeniorKey = new QToolButton(frame_7);
        toolButton_SeniorKey->setObjectName(QString::fromUtf8("toolButton_SeniorKey"));
        toolButton_SeniorKey->setMinimumSize(QSize(28, 28));
        toolButton_SeniorKey->setMaximumSize(QSize(28, 28));
        toolButton_SeniorKey->setStyleSheet(QString::fromUtf8("#toolButton_SeniorKey{border-image: url(:/images/SeniorKeyDef.png); background: transparent; border: none;}\n"
"#toolButton_SeniorKey:hover, #toolButton_SeniorKey:pressed{border-image: url(:/images/SeniorKeySel.png);}"));

        horizontalLayout_10->addWidget(toolButton_SeniorKey);

        toolButton_LightConfig = new QToolButton(frame_7);
        toolButton_LightConfig->setObjectName(QString::fromUtf8("toolButton_LightConfig"));
        toolButton_LightConfig->setMinimumSize(QSize(28, 28));
        toolButton_LightConfig->setMaximumSize(QSize(28, 28));
        toolButton_LightConfig->setStyleSheet(QString::fromUtf8("#toolButton_LightConfig{border-image: url(:/images/ledDef.png); background: transparent; border: none;}\n"
"#toolButton_LightConfig:hover, #toolButton_LightConfig:pressed{border-image: url(:/images/ledSel.png);}\n"
"#toolButton_LightConfig:checked{border-image: url(:/images/ledSel.png);}"));
        toolButton_LightConfig->setCheckable(true);

        horizontalLayout_10->addWidget(toolButton_LightConfig);

        toolButton_Performance = new QToolButton(frame_7);
        toolButton_Performance->setObjectName(QString::fromUtf8("toolButton_Performance"));
        toolButton_Performance->setMinimumSize(QSize(28, 28));
        toolButton_Performance->setMaximumSize(QSize(28, 28));
        toolButton_Performance->setStyleSheet(QString::fromUtf8("#toolButton_Performance{border-image: url(:/images/performanceDef.png); background: transparent; border: none;}\n"
"#toolButton_Performance:hover, #toolButton_Performance:pressed{border-image: url(:/images/performanceSel.png);}\n"
"#toolButton_Performance:checked{border-image: url(:/images/performanceSel.png);}"));
        toolButton_Performance->setCheckable(true);

        horizontalLayout_10->addWidget(toolButton_Performance);

        toolButton_MacroDialog = new QToolButton(frame_7);
        toolButton_MacroDialog->setObjectName(QString::fromUtf8("toolButton_MacroDialog"));
        toolButton_MacroDialog->setMinimumSize(QSize(28, 28));
        toolButton_MacroDialog->setMaximumSize(QSize(28, 28));
        toolButton_MacroDialog->setStyleSheet(QString::fromUtf8("#toolButton_MacroDialog{border-image: url(:/images/macroDef.png); background: transparent; border: none;}\n"
"#toolButton_MacroDialog:hover, #toolButton_MacroDialog:pressed{border-image: url(:/images/macroSel.png);}"));

        horizontalLayout_10->addWidget(toolButton_MacroDialog);

        horizontalSpacer_3 = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);

        horizontalLayout_10->addItem(horizontalSpacer_3);


        horizontalLayout_22->addWidget(frame_7);

        frame_2 = new QFrame(frame_Operate);
        frame_2->setObjectName(QString::fromUtf8("frame_2"));
        frame_2->setMinimumSize(QSize(40, 0));
        horizontalLayout_11 = new QHBoxLayout(frame_2);
        horizontalLayout_11->setSpacing(0);
        horizontalLayout_11->setObjectName(QString::fromUtf8("horizontalLayout_11"));
        horizontalLayout_11->setContentsMargins(0, 0, 0, 0);
        horizontalSpacer_4 = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);

        horizontalLayout_11->addItem(horizontalSpacer_4);

        frame_TestOperate = new QFrame(frame_2);
        frame_TestOperate->setObjectName(QString::fromUtf8("frame_TestOperate"));
        frame_TestOperate->setMinimumSize(QSize(100, 0));
        horizontalLayout_12 = new QHBoxLayout(frame_TestOperate);
        horizontalLayout_12->setSpacing(10);
        horizontalLayout_12->setObjectName(QString::fromUtf8("horizontalLayout_12"));
        horizontalLayout_12->setContentsMargins(0, 0, 0, 0);
        pushButton_Test = new QPushButton(frame_TestOperate);
        pushButton_Test->setObjectName(QString::fromUtf8("pushButton_Test"));

        horizontalLayout_12->addWidget(pushButton_Test);

        pushButton_ChangModeTest = new QPushButton(frame_TestOperate);
        pushButton_ChangModeTest->setObjectName(QString::fromUtf8("pushButton_ChangModeTest"));

        horizontalLayout_12->addWidget(pushButton_ChangModeTest);

        label_ChangModeTest = new QLabel(frame_TestOperate);
        label_ChangModeTest->setObjectName(QString::fromUtf8("label_ChangModeTest"));
        label_ChangModeTest->setMinimumSize(QSize(75, 0));
        label_ChangModeTest->setStyleSheet(QString::fromUtf8("color: rgb(62, 214, 51); font: 75 12pt \"\345\276\256\350\275\257\351\233\205\351\273\221\";"));

        horizontalLayout_12->addWidget(label_ChangModeTest);

        pushButton_MoreSmall = new QPushButton(frame_TestOperate);
        pushButton_MoreSmall->setObjectName(QString::fromUtf8("pushButton_MoreSmall"));
        pushButton_MoreSmall->setMinimumSize(QSize(28, 28));
        pushButton_MoreSmall->setMaximumSize(QSize(28, 28));
        pushButton_MoreSmall->setStyleSheet(QString::fromUtf8("#pushButton_MoreSmall{border-image: url(:/images/MultipleMoreSmallDef.png); background: transparent; border: none;}\n"
"#pushButton_MoreSmall:hover, #pushButton_MoreSmall:pressed{border-image: url(:/images/MultipleMoreSmallSel.png);}"));

        horizontalLayout_12->addWidget(pushButton_MoreSmall);

        pushButton_MoreBig = new QPushButton(frame_TestOperate);
        pushButton_MoreBig->setObjectName(QString::fromUtf8("pushButton_MoreBig"));
        pushButton_MoreBig->setMinimumSize(QSize(28, 28));
        pushButton_MoreBig->setMaximumSize(QSize(28, 28));
        pushButton_MoreBig->setStyleSheet(QString::fromUtf8("#pushButton_MoreBig{border-image: url(:/images/MultipleMoreBigDef.png); background: transparent; border: none;}\n"
"#pushButton_MoreBig:hover, #pushButton_MoreBig:pressed{border-image: url(:/images/MultipleMoreBigSel.png);}"));

        horizontalLayout_12->addWidget(pushButton_MoreBig);

        label_Multiple = new QLabel(frame_TestOperate);
        label_Multiple->setObjectName(QString::fromUtf8("label_Multiple"));
        label_Multiple->setMinimumSize(QSize(30, 0));
        label_Multiple->setStyleSheet(QString::fromUtf8("color: rgb(255, 143, 31); font: 75 12pt \"\345\276\256\350\275\257\351\233\205\351\273\221\";"));

        horizontalLayout_12->addWidget(label_Multiple);


        horizontalLayout_11->addWidget(frame_TestOperate);

        frame_FillSpace = new QFrame(frame_2);
        frame_FillSpace->setObjectName(QString::fromUtf8("frame_FillSpace"));

        horizontalLayout_11->addWidget(frame_FillSpace);

        horizontalSpacer_5 = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);

        horizontalLayout_11->addItem(horizontalSpacer_5);

        frame_8 = new QFrame(frame_2);
        frame_8->setObjectName(QString::fromUtf8("frame_8"));
        horizontalLayout_13 = new QHBoxLayout(frame_8);
        horizontalLayout_13->setObjectName(QString::fromUtf8("horizontalLayout_13"));
        horizontalLayout_13->setContentsMargins(0, 12, 0, 0);
        label_Mode = new QLabel(frame_8);
        label_Mode->setObjectName(QString::fromUtf8("label_Mode"));
        label_Mode->setMinimumSize(QSize(25, 0));
        label_Mode->setStyleSheet(QString::fromUtf8("color: rgb(255, 143, 31); font: 75 12pt \"\345\276\256\350\275\257\351\233\205\351\273\221\";"));
        label_Mode->setAlignment(Qt::AlignRight|Qt::AlignVCenter);

        horizontalLayout_13->addWidget(label_Mode);


        horizontalLayout_11->addWidget(frame_8);

        frame_6 = new QFrame(frame_2);
        frame_6->setObjectName(QString::fromUtf8("frame_6"));
        horizontalLayout_14 = new QHBoxLayout(frame_6);
        horizontalLayout_14->setObjectName(QString::fromUtf8("horizontalLayout_14"));
        horizontalLayout_14->setContentsMargins(0, 0, 4, 0);
        label_Charging = new QLabel(frame_6);
        label_Charging->setObjectName(QString::fromUtf8("label_Charging"));
        label_Charging->setMinimumSize(QSize(12, 22));
        label_Charging->setMaximumSize(QSize(12, 22));
        label_Charging->setStyleSheet(QString::fromUtf8("border-image: url(:/images/publicIco/Charging.png);"));

        horizontalLayout_14->addWidget(label_Charging);


        horizontalLayout_11->addWidget(frame_6);

        frame_Battery = new QFrame(frame_2);
        frame_Battery->setObjectName(QString::fromUtf8("frame_Battery"));
        frame_Battery->setMinimumSize(QSize(25, 0));
        horizontalLayout_15 = new QHBoxLayout(frame_Battery);
        horizontalLayout_15->setObjectName(QString::fromUtf8("horizontalLayout_15"));
        horizontalLayout_15->setContentsMargins(0, 13, 12, 0);
        label_ElectricityNum = new BatteryItem(frame_Battery);
        label_ElectricityNum->setObjectName(QString::fromUtf8("label_ElectricityNum"));
        label_ElectricityNum->setMinimumSize(QSize(28, 0));

        horizontalLayout_15->addWidget(label_ElectricityNum);


        horizontalLayout_11->addWidget(frame_Battery);

        frame_4 = new QFrame(frame_2);
        frame_4->setObjectName(QString::fromUtf8("frame_4"));
        frame_4->setMaximumSize(QSize(145, 16777215));
        horizontalLayout_16 = new QHBoxLayout(frame_4);
        horizontalLayout_16->setObjectName(QString::fromUtf8("horizontalLayout_16"));
        horizontalLayout_16->setContentsMargins(0, 9, 0, 0);
        stackedWidget_2 = new QStackedWidget(frame_4);
        stackedWidget_2->setObjectName(QString::fromUtf8("stackedWidget_2"));
        page_ProfileList = new QWidget();
        page_ProfileList->setObjectName(QString::fromUtf8("page_ProfileList"));
        horizontalLayout_18 = new QHBoxLayout(page_ProfileList);
        horizontalLayout_18->setObjectName(QString::fromUtf8("horizontalLayout_18"));
        horizontalLayout_18->setContentsMargins(0, 0, 0, 0);
        comboBox_profileList = new QComboBox(page_ProfileList);
        comboBox_profileList->setObjectName(QString::fromUtf8("comboBox_profileList"));
        comboBox_profileList->setStyleSheet(QString::fromUtf8("QComboBox{color: rgb(175, 175, 175); background-color: rgb(26, 27, 49); border: 1px solid rgb(52, 52, 86); border-radius: 8px; padding-left: 5px; font: 75 10pt \"\345\276\256\350\275\257\351\233\205\351\273\221\";}\n"
"QComboBox:hover{border: 1px solid rgb(255, 143, 31);}\n"
"QComboBox::drop-down{width: 20px; padding-right: 3px; background: transparent; border: none;}\n"
"QComboBox::down-arrow{image: url(:/images/publicIco/comboxDef.png); width: 10px; height: 10px;}\n"
"QComboBox::down-arrow:on{image: url(:/images/publicIco/comboxSel.png);}\n"
"QComboBox QAbstractItemView::item{min-height: 40px;}"));

        horizontalLayout_18->addWidget(comboBox_profileList);

        stackedWidget_2->addWidget(page_ProfileList);
        page_ModifyName = new QWidget();
        page_ModifyName->setObjectName(QString::fromUtf8("page_ModifyName"));
        horizontalLayout_19 = new QHBoxLayout(page_ModifyName);
        horizontalLayout_19->setSpacing(3);
        horizontalLayout_19->setObjectName(QString::fromUtf8("horizontalLayout_19"));
        horizontalLayout_19->setContentsMargins(0, 0, 0, 0);
        lineEdit_profileName = new QLineEdit(page_ModifyName);
        lineEdit_profileName->setObjectName(QString::fromUtf8("lineEdit_profileName"));
        lineEdit_profileName->setMinimumSize(QSize(0, 23));
        lineEdit_profileName->setStyleSheet(QString::fromUtf8("QLineEdit{color: rgb(175, 175, 175); background-color: rgb(26, 27, 49); border: 1px solid rgb(52, 52, 86); border-radius: 8px; font: 75 10pt \"\345\276\256\350\275\257\351\233\205\351\273\221\";}\n"
"QLineEdit:hover{border: 1px solid rgb(255, 143, 31);}"));

        horizontalLayout_19->addWidget(lineEdit_profileName);

        frame_3 = new QFrame(page_ModifyName);
        frame_3->setObjectName(QString::fromUtf8("frame_3"));
        horizontalLayout_20 = new QHBoxLayout(frame_3);
        horizontalLayout_20->setSpacing(3);
        horizontalLayout_20->setObjectName(QString::fromUtf8("horizontalLayout_20"));
        horizontalLayout_20->setContentsMargins(0, 0, 0, 0);
        pushButton_Save = new QPushButton(frame_3);
        pushButton_Save->setObjectName(QString::fromUtf8("pushButton_Save"));
        pushButton_Save->setMinimumSize(QSize(18, 18));
        pushButton_Save->setMaximumSize(QSize(18, 18));
        pushButton_Save->setStyleSheet(QString::fromUtf8("#pushButton_Save{border-image: url(:/images/macro/sureDef.png); background: transparent; border: none;}\n"
"#pushButton_Save:hover, #pushButton_Save:pressed{border-image: url(:/images/macro/sureSel.png);}"));

        horizontalLayout_20->addWidget(pushButton_Save);

        pushButton_Cancel = new QPushButton(frame_3);
        pushButton_Cancel->setObjectName(QString::fromUtf8("pushButton_Cancel"));
        pushButton_Cancel->setMinimumSize(QSize(18, 18));
        pushButton_Cancel->setMaximumSize(QSize(18, 18));
        pushButton_Cancel->setStyleSheet(QString::fromUtf8("#pushButton_Cancel{border-image: url(:/images/macro/cancelDef.png); background: transparent; border: none;}\n"
"#pushButton_Cancel:hover, #pushButton_Cancel:pressed{border-image: url(:/images/macro/cancelSel.png);}"));

        horizontalLayout_20->addWidget(pushButton_Cancel);


        horizontalLayout_19->addWidget(frame_3);

        stackedWidget_2->addWidget(page_ModifyName);

        horizontalLayout_16->addWidget(stackedWidget_2);


        horizontalLayout_11->addWidget(frame_4);

        frame_5 = new QFrame(frame_2);
        frame_5->setObjectName(QString::fromUtf8("frame_5"));
        frame_5->setMinimumSize(QSize(23, 0));
        horizontalLayout_21 = new QHBoxLayout(frame_5);
        horizontalLayout_21->setObjectName(QString::fromUtf8("horizontalLayout_21"));
        horizontalLayout_21->setContentsMargins(3, 14, 0, 0);
        pushButton_ProfileOperate = new QPushButton(frame_5);
        pushButton_ProfileOperate->setObjectName(QString::fromUtf8("pushButton_ProfileOperate"));
        pushButton_ProfileOperate->setMinimumSize(QSize(22, 20));
        pushButton_ProfileOperate->setStyleSheet(QString::fromUtf8("#pushButton_ProfileOperate{background: transparent; border: none; border-image: url(:/images/publicIco/dianDef.png);}\n"
"#pushButton_ProfileOperate:hover, #pushButton_ProfileOperate:pressed{border-image: url(:/images/publicIco/dianSel.png);}"));

        horizontalLayout_21->addWidget(pushButton_ProfileOperate);


        horizontalLayout_11->addWidget(frame_5);


        horizontalLayout_22->addWidget(frame_2);


        verticalLayout_5->addWidget(frame_Operate);


        verticalLayout_4->addWidget(frame_RightTop);

        widget_RightBottom = new QWidget(page_HaveDevice);
        widget_RightBottom->setObjectName(QString::fromUtf8("widget_RightBottom"));
        widget_RightBottom->setMinimumSize(QSize(0, 255));
        widget_RightBottom->setMaximumSize(QSize(16777215, 255));
        widget_RightBottom->setStyleSheet(QString::fromUtf8("QWidget#widget_RightBottom{border: none; border-top: 3px solid rgb(52, 52, 86);}"));
        horizontalLayout_23 = new QHBoxLayout(widget_RightBottom);
        horizontalLayout_23->setObjectName(QString::fromUtf8("horizontalLayout_23"));
        horizontalLayout_23->setContentsMargins(0, 3, 12, 0);
        stackedWidget = new QStackedWidget(widget_RightBottom);
        stackedWidget->setObjectName(QString::fromUtf8("stackedWidget"));
        page_CustomKeys = new QWidget();
        page_CustomKeys->setObjectName(QString::fromUtf8("page_CustomKeys"));
        horizontalLayout_24 = new QHBoxLayout(page_CustomKeys);
        horizontalLayout_24->setSpacing(0);
        horizontalLayout_24->setObjectName(QString::fromUtf8("horizontalLayout_24"));
        horizontalLayout_24->setContentsMargins(0, 0, 0, 0);
        stackedWidget->addWidget(page_CustomKeys);
        page_LightsConfig = new QWidget();
        page_LightsConfig->setObjectName(QString::fromUtf8("page_LightsConfig"));
        horizontalLayout_25 = new QHBoxLayout(page_LightsConfig);
        horizontalLayout_25->setSpacing(0);
        horizontalLayout_25->setObjectName(QString::fromUtf8("horizontalLayout_25"));
        horizontalLayout_25->setContentsMargins(0, 0, 0, 0);
        stackedWidget->addWidget(page_LightsConfig);
        page_Performance = new QWidget();
        page_Performance->setObjectName(QString::fromUtf8("page_Performance"));
        horizontalLayout_26 = new QHBoxLayout(page_Performance);
        horizontalLayout_26->setSpacing(0);
        horizontalLayout_26->setObjectName(QString::fromUtf8("horizontalLayout_26"));
        horizontalLayout_26->setContentsMargins(0, 0, 0, 0);
        stackedWidget->addWidget(page_Performance);
        page_TriggerSetting = new QWidget();
        page_TriggerSetting->setObjectName(QString::fromUtf8("page_TriggerSetting"));
        horizontalLayout_27 = new QHBoxLayout(page_TriggerSetting);
        horizontalLayout_27->setSpacing(0);
        horizontalLayout_27->setObjectName(QString::fromUtf8("horizontalLayout_27"));
        horizontalLayout_27->setContentsMargins(0, 0, 0, 0);
        stackedWidget->addWidget(page_TriggerSetting);

        horizontalLayout_23->addWidget(stackedWidget);


        verticalLayout_4->addWidget(widget_RightBottom);

        stackedWidget_3->addWidget(page_HaveDevice);
        page_TipShow = new QWidget();
        page_TipShow->setObjectName(QString::fromUtf8("page_TipShow"));
        horizontalLayout_28 = new QHBoxLayout(page_TipShow);
        horizontalLayout_28->setObjectName(QString::fromUtf8("horizontalLayout_28"));
        horizontalLayout_28->setContentsMargins(0, 0, 0, 0);
        frame_28 = new QFrame(page_TipShow);
        frame_28->setObjectName(QString::fromUtf8("frame_28"));
        verticalLayout_6 = new QVBoxLayout(frame_28);
        verticalLayout_6->setObjectName(QString::fromUtf8("verticalLayout_6"));
        verticalSpacer_2 = new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);

        verticalLayout_6->addItem(verticalSpacer_2);

        frame_29 = new QFrame(frame_28);
        frame_29->setObjectName(QString::fromUtf8("frame_29"));
        horizontalLayout_29 = new QHBoxLayout(frame_29);
        horizontalLayout_29->setObjectName(QString::fromUtf8("horizontalLayout_29"));
        horizontalLayout_29->setContentsMargins(0, 0, 0, 15);
        horizontalSpacer_6 = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);

        horizontalLayout_29->addItem(horizontalSpacer_6);

        frame_30 = new QFrame(frame_29);
        frame_30->setObjectName(QString::fromUtf8("frame_30"));
        frame_30->setMinimumSize(QSize(160, 160));
        frame_30->setMaximumSize(QSize(160, 160));
        frame_30->setStyleSheet(QString::fromUtf8("QFrame#frame_30{border-image: url(:/images/NoConnect.png);}"));

        horizontalLayout_29->addWidget(frame_30);

        horizontalSpacer_7 = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);

        horizontalLayout_29->addItem(horizontalSpacer_7);


        verticalLayout_6->addWidget(frame_29);

        label_Tip = new QLabel(frame_28);
        label_Tip->setObjectName(QString::fromUtf8("label_Tip"));
        label_Tip->setStyleSheet(QString::fromUtf8("QLabel#label_Tip{color: rgb(255, 143, 31); font: 75 20pt \"\345\276\256\350\275\257\351\233\205\351\273\221\";}"));
        label_Tip->setAlignment(Qt::AlignCenter);

        verticalLayout_6->addWidget(label_Tip);

        verticalSpacer_3 = new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);

        verticalLayout_6->addItem(verticalSpacer_3);


        horizontalLayout_28->addWidget(frame_28);

        stackedWidget_3->addWidget(page_TipShow);

        horizontalLayout_30->addWidget(stackedWidget_3);


        horizontalLayout->addWidget(frame_Right);


        retranslateUi(DDevicePage);

        stackedWidget_3->setCurrentIndex(0);
        stackedWidget_DeviceChang->setCurrentIndex(0);
        stackedWidget_2->setCurrentIndex(0);
        stackedWidget->setCurrentIndex(0);


        QMetaObject::connectSlotsByName(DDevicePage);
    } // setupUi

    void retranslateUi(QWidget *DDevicePage)
    {
        DDevicePage->setWindowTitle(QCoreApplication::translate("DDevicePage", "DDevicePage", nullptr));
        label->setText(QCoreApplication::translate("DDevicePage", "\344\272\247\345\223\201\345\210\227\350\241\250", nullptr));
        label_Url->setText(QCoreApplication::translate("DDevicePage", "https://www.zeblin.example", nullptr));
        pushButton_Reset->setText(QCoreApplication::translate("DDevicePage", "Reset", nullptr));
        toolButton_CustomKey->setText(QString());
        toolButton_TriggerSetting->setText(QString());
        toolButton_SeniorKey->setText(QString());
        toolButton_LightConfig->setText(QString());
        toolButton_Performance->setText(QString());
        toolButton_MacroDialog->setText(QString());
        pushButton_Test->setText(QCoreApplication::translate("DDevicePage", "\346\265\213\350\257\225\346\214\211\351\224\256", nullptr));
        pushButton_ChangModeTest->setText(QCoreApplication::translate("DDevicePage", "\345\210\207\346\215\242\344\270\273\346\250\241\345\274\217", nullptr));
        label_ChangModeTest->setText(QCoreApplication::translate("DDevicePage", "Keyboard", nullptr));
        pushButton_MoreSmall->setText(QString());
        pushButton_MoreBig->setText(QString());
        label_Multiple->setText(QCoreApplication::translate("DDevicePage", "1.0", nullptr));
        label_Mode->setText(QCoreApplication::translate("DDevicePage", "USB", nullptr));
        label_Charging->setText(QString());
        label_ElectricityNum->setText(QCoreApplication::translate("DDevicePage", "\347\224\265\351\207\217\346\230\276\347\244\272", nullptr));
        pushButton_Save->setText(QString());
        pushButton_Cancel->setText(QString());
        pushButton_ProfileOperate->setText(QString());
        label_Tip->setText(QCoreApplication::translate("DDevicePage", "Device not connected", nullptr));
    } // retranslateUi

};

namespace Ui {
    class DDevicePage: public Ui_DDevicePage {};
} // namespace Ui

QT_END_NAMESPACE

#endif // UI_DDEVICEPAGE_H
