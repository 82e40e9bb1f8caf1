/********************************************************************************
** Form generated from reading UI file 'DSeniorKeysPage.ui'
**
** Created by: Qt User Interface Compiler version 5.15.8
**
** WARNING! All changes made in this file will be lost when recompiling UI file!
********************************************************************************/

#ifndef UI_DSENIORKEYSPAGE_H
#define UI_DSENIORKEYSPAGE_H

#include <QtCore/QVariant>
#include <QtGui/QIcon>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>
#include <QtWidgets/QWidget>
#include "app/widgets/MySlider.h"

QT_BEGIN_NAMESPACE

class Ui_DSeniorKeysPage
{
public:
    QVBoxLayout *verticalLayout;
    QFrame *frame_Bg;
    QVBoxLayout *verticalLayout_2;
    QFrame *frame_Title;
    QHBoxLayout *horizontalLayout;
    QSpacerItem *horizontalSpacer;
    QFrame *frame_LogoSet;
    QHBoxLayout *horizontalLayout_9;
    QLabel *label_Title;
    QSpacerItem *horizontalSpacer_2;
    QPushButton *pushButton_Close;
    QFrame *frame_MainConfig;
    QHBoxLayout *horizontalLayout_2;
    QFrame *widget_SeniorKeySetting;
    QHBoxLayout *horizontalLayout_11;
    QFrame *frame_Left;
    QVBoxLayout *verticalLayout_9;
    QFrame *frame_TypeSel;
    QHBoxLayout *horizontalLayout_16;
    QRadioButton *radioButton_DKS;
    QRadioButton *radioButton_MT;
    QRadioButton *radioButton_TGL;
    QToolButton *toolButton_ExplainInfo02;
    QSpacerItem *horizontalSpacer_3;
    QPushButton *pushButton_NewCreate;
    QStackedWidget *stackedWidget_Left;
    QWidget *page_SeniorKesOperate;
    QVBoxLayout *verticalLayout_3;
    QStackedWidget *stackedWidget_2;
    QWidget *page_DKS;
    QHBoxLayout *horizontalLayout_13;
    QWidget *widget_DksSetting;
    QHBoxLayout *horizontalLayout_6;
    QFrame *frame_9;
    QVBoxLayout *verticalLayout_6;
    QFrame *frame_8;
    QVBoxLayout *verticalLayout_7;
    QToolButton *toolButton_SeniorKey01;
    QSpacerItem *verticalSpacer;
    QToolButton *toolButton_SeniorKey02;
    QSpacerItem *verticalSpacer_2;
    QToolButton *toolButton_SeniorKey03;
    QSpacerItem *verticalSpacer_3;
    QToolButton *toolButton_SeniorKey04;
    QFrame *frame_7;
    QVBoxLayout *verticalLayout_5;
    QFrame *frame_6;
    QVBoxLayout *verticalLayout_8;
    QFrame *frame_10;
    QHBoxLayout *horizontalLayout_10;
    QLabel *label_Stroke01;
    QSpacerItem *horizontalSpacer_4;
    QLabel *label_Stroke02;
    QSpacerItem *horizontalSpacer_5;
    QLabel *label_Stroke03;
    QSpacerItem *horizontalSpacer_6;
    QLabel *label_Stroke04;
    QSpacerItem *horizontalSpacer_7;
    QFrame *frame_UpDown;
    QHBoxLayout *horizontalLayout_12;
    QToolButton *toolButton_StrokeTip01;
    QSpacerItem *horizontalSpacer_8;
    QToolButton *toolButton_StrokeTip02;
    QSpacerItem *horizontalSpacer_9;
    QToolButton *toolButton_StrokeTip03;
    QSpacerItem *horizontalSpacer_10;
    QToolButton *toolButton_StrokeTip04;
    QSpacerItem *horizontalSpacer_11;
    QWidget *widget_DksDrawPage;
    QHBoxLayout *horizontalLayout_8;
    QWidget *page_MT;
    QVBoxLayout *verticalLayout_21;
    QFrame *frame_13;
    QVBoxLayout *verticalLayout_20;
    QSpacerItem *verticalSpacer_4;
    QFrame *frame_2;
    QVBoxLayout *verticalLayout_24;
    QLabel *label_MT_Explain;
    QFrame *frame_14;
    QHBoxLayout *horizontalLayout_15;
    QSpacerItem *horizontalSpacer_12;
    QFrame *frame_15;
    QVBoxLayout *verticalLayout_18;
    QLabel *label_9;
    QHBoxLayout *horizontalLayout_20;
    QToolButton *toolButton_HoldKey;
    QFrame *frame_17;
    QVBoxLayout *verticalLayout_19;
    QLabel *label_10;
    QHBoxLayout *horizontalLayout_19;
    QToolButton *toolButton_ClickKey;
    QSpacerItem *horizontalSpacer_13;
    QFrame *frame_19;
    QHBoxLayout *horizontalLayout_21;
    QLabel *label_13;
    QSpacerItem *horizontalSpacer_14;
    QFrame *frame_18;
    QHBoxLayout *horizontalLayout_18;
    MySlider *horizontalSlider_HoldDuration;
    QLabel *label_HoldDuration;
    QSpacerItem *verticalSpacer_5;
    QWidget *page_TGL;
    QVBoxLayout *verticalLayout_22;
    QFrame *frame_20;
    QVBoxLayout *verticalLayout_23;
    QSpacerItem *verticalSpacer_6;
    QLabel *label_TGL_Explain;
    QFrame *frame;
    QHBoxLayout *horizontalLayout_3;
    QSpacerItem *horizontalSpacer_15;
    QToolButton *toolButton_TglKey;
    QSpacerItem *horizontalSpacer_16;
    QSpacerItem *verticalSpacer_7;
    QFrame *frame_SeniorKeyEventList;
    QVBoxLayout *verticalLayout_10;
    QFrame *frame_16;
    QHBoxLayout *horizontalLayout_17;
    QLabel *label_EventTotalNum;
    QStackedWidget *stackedWidget_3;
    QWidget *page_EventList;
    QVBoxLayout *verticalLayout_13;
    QWidget *widget_5;
    QHBoxLayout *horizontalLayout_14;
    QScrollArea *scrollArea_2;
    QWidget *scrollAreaWidgetContents_2;
    QVBoxLayout *verticalLayout_11;
    QSpacerItem *verticalSpacer_8;
    QWidget *page_00002;
    QVBoxLayout *verticalLayout_14;
    QSpacerItem *verticalSpacer_9;
    QLabel *label_8;
    QSpacerItem *verticalSpacer_10;
    QWidget *page_EmptyTipAll;
    QVBoxLayout *verticalLayout_4;
    QSpacerItem *verticalSpacer_11;
    QLabel *label_TipInfo;
    QSpacerItem *verticalSpacer_12;
    QFrame *frame_Right;
    QVBoxLayout *verticalLayout_12;
    QFrame *frame_11;
    QHBoxLayout *horizontalLayout_23;
    QRadioButton *radioButton_SingleKey;
    QRadioButton *radioButton_CombinationKeys;
    QSpacerItem *horizontalSpacer_17;
    QToolButton *toolButton_ExplainInfo;
    QWidget *widget_AllKeys;
    QVBoxLayout *verticalLayout_15;
    QWidget *widget_6;
    QVBoxLayout *verticalLayout_17;
    QScrollArea *scrollArea_3;
    QWidget *scrollAreaWidgetContents_3;
    QVBoxLayout *verticalLayout_16;

    void setupUi(QDialog *DSeniorKeysPage)
    {
        if (DSeniorKeysPage->objectName().isEmpty())
            DSeniorKeysPage->setObjectName(QString::fromUtf8("DSeniorKeysPage"));
        DSeniorKeysPage->resize(930, 587);
        verticalLayout = new QVBoxLayout(DSeniorKeysPage);
        verticalLayout->setSpacing(0);
        verticalLayout->setObjectName(QString::fromUtf8("verticalLayout"));
        verticalLayout->setContentsMargins(0, 0, 0, 0);
        frame_Bg = new QFrame(DSeniorKeysPage);
        frame_Bg->setObjectName(QString::fromUtf8("frame_Bg"));
        frame_Bg->setFrameShape(QFrame::StyledPanel);
        frame_Bg->setFrameShadow(QFrame::Raised);
        frame_Bg->setStyleSheet(QString::fromUtf8("#frame_Bg{border: 1px solid rgb(255, 143, 31); border-radius: 12px; background-color: rgb(34, 34, 58);}"));
        verticalLayout_2 = new QVBoxLayout(frame_Bg);
        verticalLayout_2->setSpacing(0);
        verticalLayout_2->setObjectName(QString::fromUtf8("verticalLayout_2"));
        verticalLayout_2->setContentsMargins(0, 0, 0, 0);
        frame_Title = new QFrame(frame_Bg);
        frame_Title->setObjectName(QString::fromUtf8("frame_Title"));
        frame_Title->setFrameShape(QFrame::StyledPanel);
        frame_Title->setFrameShadow(QFrame::Raised);
        frame_Title->setMinimumSize(QSize(0, 45));
        frame_Title->setMaximumSize(QSize(16777215, 45));
        frame_Title->setStyleSheet(QString::fromUtf8("#frame_Title{background-color: rgb(34, 34, 58); border: none; border-bottom: 3px solid rgb(52, 52, 86); border-top-left-radius: 12px; border-top-right-radius: 12px;}QLabel{color: rgb(255, 143, 31); font: 75 13pt \"\345\276\256\350\275\257\351\233\205\351\273\221\";}"));
        horizontalLayout = new QHBoxLayout(frame_Title);
        horizontalLayout->setSpacing(6);
        horizontalLayout->setObjectName(QString::fromUtf8("horizontalLayout"));
        horizontalLayout->setContentsMargins(35, 6, 12, 6);
        horizontalSpacer = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);

        horizontalLayout->addItem(horizontalSpacer);

        frame_LogoSet = new QFrame(frame_Title);
        frame_LogoSet->setObjectName(QString::fromUtf8("frame_LogoSet"));
        frame_LogoSet->setFrameShape(QFrame::StyledPanel);
        frame_LogoSet->setFrameShadow(QFrame::Raised);
        frame_LogoSet->setMinimumSize(QSize(20, 20));
        frame_LogoSet->setMaximumSize(QSize(20, 20));
        frame_LogoSet->setStyleSheet(QString::fromUtf8("#frame_LogoSet{border-image: url(:/images/zeblinLogo.png);}"));
        horizontalLayout_9 = new QHBoxLayout(frame_LogoSet);
        horizontalLayout_9->setSpacing(6);
        horizontalLayout_9->setObjectName(QString::fromUtf8("horizontalLayout_9"));
        horizontalLayout_9->setContentsMargins(11, 11, 11, 11);

        horizontalLayout->addWidget(frame_LogoSet);

        label_Title = new QLabel(frame_Title);
        label_Title->setObjectName(QString::fromUtf8("label_Title"));
        label_Title->setStyleSheet(QString::fromUtf8(""));

        horizontalLayout->addWidget(label_Title);

        horizontalSpacer_2 = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);

        horizontalLayout->addItem(horizontalSpacer_2);

        pushButton_Close = new QPushButton(frame_Title);
        pushButton_Close->setObjectName(QString::fromUtf8("pushButton_Close"));
        pushButton_Close->setMinimumSize(QSize(20, 20));
        pushButton_Close->setMaximumSize(QSize(20, 20));
        pushButton_Close->setStyleSheet(QString::fromUtf8("QPushButton{border-image: url(:/images/mainpage/closeWindowDef.png);}QPushButton:hover, QPushButton:pressed{border-image: url(:/images/mainpage/closeWindowSel.png);}"));
        pushButton_Close->setText(QString::fromUtf8(""));

        horizontalLayout->addWidget(pushButton_Close);


        verticalLayout_2->addWidget(frame_Title);

        frame_MainConfig = new QFrame(frame_Bg);
        frame_MainConfig->setObjectName(QString::fromUtf8("frame_MainConfig"));
        frame_MainConfig->setFrameShape(QFrame::StyledPanel);
        frame_MainConfig->setFrameShadow(QFrame::Raised);
        frame_MainConfig->setStyleSheet(QString::fromUtf8("QFrame#frame_MainConfig{border-bottom-left-radius: 12px; border-bottom-right-radius: 12px;}"));
        horizontalLayout_2 = new QHBoxLayout(frame_MainConfig);
        horizontalLayout_2->setSpacing(0);
        horizontalLayout_2->setObjectName(QString::fromUtf8("horizontalLayout_2"));
        horizontalLayout_2->setContentsMargins(8, 0, 8, 0);
        widget_SeniorKeySetting = new QFrame(frame_MainConfig);
        widget_SeniorKeySetting->setObjectName(QString::fromUtf8("widget_SeniorKeySetting"));
        widget_SeniorKeySetting->setFrameShape(QFrame::StyledPanel);
        widget_SeniorKeySetting->setFrameShadow(QFrame::Raised);
        widget_SeniorKeySetting->setMinimumSize(QSize(910, 540));
        widget_SeniorKeySetting->setStyleSheet(QString::fromUtf8("QFrame#widget_SeniorKeySetting{background-color: rgb(34, 34, 58); border: none;}QLabel{color: rgb(221, 221, 221); font: 75 10pt \"\345\276\256\350\275\257\351\233\205\351\273\221\";}QRadioButton{color: rgb(221, 221, 221); font: 75 10pt \"\345\276\256\350\275\257\351\233\205\351\273\221\";} QRadioButton:checked{color: rgb(255, 143, 31);}QPushButton{border-radius: 8px; border: 2px solid rgb(52, 52, 86); background-color: rgb(34, 34, 58); color: rgb(221, 221, 221);}QPushButton:hover{border: 2px solid rgb(255, 143, 31);}"));
        horizontalLayout_11 = new QHBoxLayout(widget_SeniorKeySetting);
        horizontalLayout_11->setSpacing(0);
        horizontalLayout_11->setObjectName(QString::fromUtf8("horizontalLayout_11"));
        horizontalLayout_11->setContentsMargins(3, 0, 3, 3);
        frame_Left = new QFrame(widget_SeniorKeySetting);
        frame_Left->setObjectName(QString::fromUtf8("frame_Left"));
        frame_Left->setFrameShape(QFrame::StyledPanel);
        frame_Left->setFrameShadow(QFrame::Raised);
        frame_Left->setMinimumSize(QSize(450, 0));
        frame_Left->setMaximumSize(QSize(450, 16777215));
        frame_Left->setStyleSheet(QString::fromUtf8("#frame_Left{border: none; border-right: 2px solid rgb(52, 52, 86);}"));
        verticalLayout_9 = new QVBoxLayout(frame_Left);
        verticalLayout_9->setSpacing(0);
        verticalLayout_9->setObjectName(QString::fromUtf8("verticalLayout_9"));
        verticalLayout_9->setContentsMargins(0, 0, 0, 0);
        frame_TypeSel = new QFrame(frame_Left);
        frame_TypeSel->setObjectName(QString::fromUtf8("frame_TypeSel"));
        frame_TypeSel->setFrameShape(QFrame::StyledPanel);
        frame_TypeSel->setFrameShadow(QFrame::Raised);
        frame_TypeSel->setMinimumSize(QSize(0, 40));
        frame_TypeSel->setStyleSheet(QString::fromUtf8("#frame_TypeSel{border: none; border-bottom: 2px solid rgb(52, 52, 86);}"));
        horizontalLayout_16 = new QHBoxLayout(frame_TypeSel);
        horizontalLayout_16->setSpacing(6);
        horizontalLayout_16->setObjectName(QString::fromUtf8("horizontalLayout_16"));
        horizontalLayout_16->setContentsMargins(9, 0, 9, 0);
        radioButton_DKS = new QRadioButton(frame_TypeSel);
        radioButton_DKS->setObjectName(QString::fromUtf8("radioButton_DKS"));
        radioButton_DKS->setMinimumSize(QSize(55, 18));
        radioButton_DKS->setChecked(true);

        horizontalLayout_16->addWidget(radioButton_DKS);

        radioButton_MT = new QRadioButton(frame_TypeSel);
        radioButton_MT->setObjectName(QString::fromUtf8("radioButton_MT"));
        radioButton_MT->setMinimumSize(QSize(55, 18));

        horizontalLayout_16->addWidget(radioButton_MT);

        radioButton_TGL = new QRadioButton(frame_TypeSel);
        radioButton_TGL->setObjectName(QString::fromUtf8("radioButton_TGL"));
        radioButton_TGL->setMinimumSize(QSize(55, 18));

        horizontalLayout_16->addWidget(radioButton_TGL);

        toolButton_ExplainInfo02 = new QToolButton(frame_TypeSel);
        toolButton_ExplainInfo02->setObjectName(QString::fromUtf8("toolButton_ExplainInfo02"));
        toolButton_ExplainInfo02->setMinimumSize(QSize(16, 16));
        toolButton_ExplainInfo02->setMaximumSize(QSize(16, 16));
        toolButton_ExplainInfo02->setStyleSheet(QString::fromUtf8("QToolButton{border-image: url(:/images/publicIco/question.png);}"));

        horizontalLayout_16->addWidget(toolButton_ExplainInfo02);

        horizontalSpacer_3 = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);

        horizontalLayout_16->addItem(horizontalSpacer_3);

        pushButton_NewCreate = new QPushButton(frame_TypeSel);
        pushButton_NewCreate->setObjectName(QString::fromUtf8("pushButton_NewCreate"));
        pushButton_NewCreate->setMinimumSize(QSize(100, 28));

        horizontalLayout_16->addWidget(pushButton_NewCreate);


        verticalLayout_9->addWidget(frame_TypeSel);

        stackedWidget_Left = new QStackedWidget(frame_Left);
        stackedWidget_Left->setObjectName(QString::fromUtf8("stackedWidget_Left"));
        page_SeniorKesOperate = new QWidget();
        page_SeniorKesOperate->setObjectName(QString::fromUtf8("page_SeniorKesOperate"));
        verticalLayout_3 = new QVBoxLayout(page_SeniorKesOperate);
        verticalLayout_3->setSpacing(0);
        verticalLayout_3->setObjectName(QString::fromUtf8("verticalLayout_3"));
        verticalLayout_3->setContentsMargins(0, 0, 0, 0);
        stackedWidget_2 = new QStackedWidget(page_SeniorKesOperate);
        stackedWidget_2->setObjectName(QString::fromUtf8("stackedWidget_2"));
        stackedWidget_2->setMinimumSize(QSize(0, 230));
        stackedWidget_2->setMaximumSize(QSize(16777215, 230));
        page_DKS = new QWidget();
        page_DKS->setObjectName(QString::fromUtf8("page_DKS"));
        horizontalLayout_13 = new QHBoxLayout(page_DKS);
        horizontalLayout_13->setSpacing(6);
        horizontalLayout_13->setObjectName(QString::fromUtf8("horizontalLayout_13"));
        horizontalLayout_13->setContentsMargins(0, 0, 0, 0);
        widget_DksSetting = new QWidget(page_DKS);
        widget_DksSetting->setObjectName(QString::fromUtf8("widget_DksSetting"));
        widget_DksSetting->setMinimumSize(QSize(450, 230));
        widget_DksSetting->setMaximumSize(QSize(450, 230));
        widget_DksSetting->setStyleSheet(QString::fromUtf8("QLabel{color: rgb(221, 221, 221); font: 75 8pt \"\345\276\256\350\275\257\351\233\205\351\273\221\";}"));
        horizontalLayout_6 = new QHBoxLayout(widget_DksSetting);
        horizontalLayout_6->setSpacing(0);
        horizontalLayout_6->setObjectName(QString::fromUtf8("horizontalLayout_6"));
        horizontalLayout_6->setContentsMargins(0, 0, 0, 0);
        frame_9 = new QFrame(widget_DksSetting);
        frame_9->setObjectName(QString::fromUtf8("frame_9"));
        frame_9->setFrameShape(QFrame::StyledPanel);
        frame_9->setFrameShadow(QFrame::Raised);
        frame_9->setMinimumSize(QSize(90, 0));
        frame_9->setMaximumSize(QSize(90, 16777215));
        verticalLayout_6 = new QVBoxLayout(frame_9);
        verticalLayout_6->setSpacing(0);
        verticalLayout_6->setObjectName(QString::fromUtf8("verticalLayout_6"));
        verticalLayout_6->setContentsMargins(0, 52, 0, 0);
        frame_8 = new QFrame(frame_9);
        frame_8->setObjectName(QString::fromUtf8("frame_8"));
        frame_8->setFrameShape(QFrame::StyledPanel);
        frame_8->setFrameShadow(QFrame::Raised);
        frame_8->setStyleSheet(QString::fromUtf8("QToolButton{color: rgb(221, 221, 221); font: 75 8pt \"\345\276\256\350\275\257\351\233\205\351\273\221\"; border: 1px solid rgb(175, 175, 175); border-radius: 6px;}QToolButton:hover{border: 1px solid rgb(255, 143, 31);} QToolButton:checked{border: 1px solid rgb(255, 143, 31);}"));
        verticalLayout_7 = new QVBoxLayout(frame_8);
        verticalLayout_7->setSpacing(6);
        verticalLayout_7->setObjectName(QString::fromUtf8("verticalLayout_7"));
        verticalLayout_7->setContentsMargins(15, -1, 4, 6);
        toolButton_SeniorKey01 = new QToolButton(frame_8);
        toolButton_SeniorKey01->setObjectName(QString::fromUtf8("toolButton_SeniorKey01"));
        toolButton_SeniorKey01->setMinimumSize(QSize(60, 30));
        toolButton_SeniorKey01->setMaximumSize(QSize(60, 16777215));
        toolButton_SeniorKey01->setCheckable(true);
        toolButton_SeniorKey01->setChecked(true);

        verticalLayout_7->addWidget(toolButton_SeniorKey01);

        verticalSpacer = new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);

        verticalLayout_7->addItem(verticalSpacer);

        toolButton_SeniorKey02 = new QToolButton(frame_8);
        toolButton_SeniorKey02->setObjectName(QString::fromUtf8("toolButton_SeniorKey02"));
        toolButton_SeniorKey02->setMinimumSize(QSize(60, 30));
        toolButton_SeniorKey02->setMaximumSize(QSize(60, 16777215));
        toolButton_SeniorKey02->setCheckable(true);

        verticalLayout_7->addWidget(toolButton_SeniorKey02);

        verticalSpacer_2 = new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);

        verticalLayout_7->addItem(verticalSpacer_2);

        toolButton_SeniorKey03 = new QToolButton(frame_8);
        toolButton_SeniorKey03->setObjectName(QString::fromUtf8("toolButton_SeniorKey03"));
        toolButton_SeniorKey03->setMinimumSize(QSize(60, 30));
        toolButton_SeniorKey03->setMaximumSize(QSize(60, 16777215));
        toolButton_SeniorKey03->setCheckable(true);

        verticalLayout_7->addWidget(toolButton_SeniorKey03);

        verticalSpacer_3 = new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);

        verticalLayout_7->addItem(verticalSpacer_3);

        toolButton_SeniorKey04 = new QToolButton(frame_8);
        toolButton_SeniorKey04->setObjectName(QString::fromUtf8("toolButton_SeniorKey04"));
        toolButton_SeniorKey04->setMinimumSize(QSize(60, 30));
        toolButton_SeniorKey04->setMaximumSize(QSize(60, 16777215));
        toolButton_SeniorKey04->setCheckable(true);

        verticalLayout_7->addWidget(toolButton_SeniorKey04);


        verticalLayout_6->addWidget(frame_8);


        horizontalLayout_6->addWidget(frame_9);

        frame_7 = new QFrame(widget_DksSetting);
        frame_7->setObjectName(QString::fromUtf8("frame_7"));
        frame_7->setFrameShape(QFrame::StyledPanel);
        frame_7->setFrameShadow(QFrame::Raised);
        verticalLayout_5 = new QVBoxLayout(frame_7);
        verticalLayout_5->setSpacing(0);
        verticalLayout_5->setObjectName(QString::fromUtf8("verticalLayout_5"));
        verticalLayout_5->setContentsMargins(0, 0, 0, 0);
        frame_6 = new QFrame(frame_7);
        frame_6->setObjectName(QString::fromUtf8("frame_6"));
        frame_6->setFrameShape(QFrame::StyledPanel);
        frame_6->setFrameShadow(QFrame::Raised);
        frame_6->setMinimumSize(QSize(0, 60));
        frame_6->setMaximumSize(QSize(16777215, 60));
        verticalLayout_8 = new QVBoxLayout(frame_6);
        verticalLayout_8->setSpacing(0);
        verticalLayout_8->setObjectName(QString::fromUtf8("verticalLayout_8"));
        verticalLayout_8->setContentsMargins(0, 0, 3, 0);
        frame_10 = new QFrame(frame_6);
        frame_10->setObjectName(QString::fromUtf8("frame_10"));
        frame_10->setFrameShape(QFrame::StyledPanel);
        frame_10->setFrameShadow(QFrame::Raised);
        horizontalLayout_10 = new QHBoxLayout(frame_10);
        horizontalLayout_10->setSpacing(6);
        horizontalLayout_10->setObjectName(QString::fromUtf8("horizontalLayout_10"));
        horizontalLayout_10->setContentsMargins(0, 0, 0, 0);
        label_Stroke01 = new QLabel(frame_10);
        label_Stroke01->setObjectName(QString::fromUtf8("label_Stroke01"));

        horizontalLayout_10->addWidget(label_Stroke01);

        horizontalSpacer_4 = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);

        horizontalLayout_10->addItem(horizontalSpacer_4);

        label_Stroke02 = new QLabel(frame_10);
        label_Stroke02->setObjectName(QString::fromUtf8("label_Stroke02"));

        horizontalLayout_10->addWidget(label_Stroke02);

        horizontalSpacer_5 = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);

        horizontalLayout_10->addItem(horizontalSpacer_5);

        label_Stroke03 = new QLabel(frame_10);
        label_Stroke03->setObjectName(QString::fromUtf8("label_Stroke03"));

        horizontalLayout_10->addWidget(label_Stroke03);

        horizontalSpacer_6 = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);

        horizontalLayout_10->addItem(horizontalSpacer_6);

        label_Stroke04 = new QLabel(frame_10);
        label_Stroke04->setObjectName(QString::fromUtf8("label_Stroke04"));

        horizontalLayout_10->addWidget(label_Stroke04);

        horizontalSpacer_7 = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);

        horizontalLayout_10->addItem(horizontalSpacer_7);


        verticalLayout_8->addWidget(frame_10);

        frame_UpDown = new QFrame(frame_6);
        frame_UpDown->setObjectName(QString::fromUtf8("frame_UpDown"));
        frame_UpDown->setFrameShape(QFrame::StyledPanel);
        frame_UpDown->setFrameShadow(QFrame::Raised);
        frame_UpDown->setStyleSheet(QString::fromUtf8("QToolButton{border: 1px solid rgb(185, 185, 185); border-radius: 6px;}QToolButton:hover{border: 1px solid rgb(185, 185, 185);}"));
        horizontalLayout_12 = new QHBoxLayout(frame_UpDown);
        horizontalLayout_12->setSpacing(6);
        horizontalLayout_12->setObjectName(QString::fromUtf8("horizontalLayout_12"));
        horizontalLayout_12->setContentsMargins(1, 0, 0, 0);
        toolButton_StrokeTip01 = new QToolButton(frame_UpDown);
        toolButton_StrokeTip01->setObjectName(QString::fromUtf8("toolButton_StrokeTip01"));
        toolButton_StrokeTip01->setMinimumSize(QSize(35, 25));
        toolButton_StrokeTip01->setStyleSheet(QString::fromUtf8("/*border: none;*/"));
        QIcon icon;
        icon.addFile(QString::fromUtf8(":/images/DKS/Down02Def.png"), QSize(), QIcon::Normal, QIcon::Off);
        toolButton_StrokeTip01->setIcon(icon);
        toolButton_StrokeTip01->setIconSize(QSize(18, 18));
        toolButton_StrokeTip01->setText(QString::fromUtf8(""));

        horizontalLayout_12->addWidget(toolButton_StrokeTip01);

        horizontalSpacer_8 = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);

        horizontalLayout_12->addItem(horizontalSpacer_8);

        toolButton_StrokeTip02 = new QToolButton(frame_UpDown);
        toolButton_StrokeTip02->setObjectName(QString::fromUtf8("toolButton_StrokeTip02"));
        toolButton_StrokeTip02->setMinimumSize(QSize(35, 25));
        toolButton_StrokeTip02->setStyleSheet(QString::fromUtf8("/*border: none;*/"));
        QIcon icon1;
        icon1.addFile(QString::fromUtf8(":/images/DKS/Down01Def.png"), QSize(), QIcon::Normal, QIcon::Off);
        toolButton_StrokeTip02->setIcon(icon1);
        toolButton_StrokeTip02->setIconSize(QSize(18, 18));
        toolButton_StrokeTip02->setText(QString::fromUtf8(""));

        horizontalLayout_12->addWidget(toolButton_StrokeTip02);

        horizontalSpacer_9 = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);

        horizontalLayout_12->addItem(horizontalSpacer_9);

        toolButton_StrokeTip03 = new QToolButton(frame_UpDown);
        toolButton_StrokeTip03->setObjectName(QString::fromUtf8("toolButton_StrokeTip03"));
        toolButton_StrokeTip03->setMinimumSize(QSize(35, 25));
        toolButton_StrokeTip03->setStyleSheet(QString::fromUtf8("/*border: none;*/"));
        QIcon icon2;
        icon2.addFile(QString::fromUtf8(":/images/DKS/Up02Def.png"), QSize(), QIcon::Normal, QIcon::Off);
        toolButton_StrokeTip03->setIcon(icon2);
        toolButton_StrokeTip03->setIconSize(QSize(18, 18));
        toolButton_StrokeTip03->setText(QString::fromUtf8(""));

        horizontalLayout_12->addWidget(toolButton_StrokeTip03);

        horizontalSpacer_10 = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);

        horizontalLayout_12->addItem(horizontalSpacer_10);

        toolButton_StrokeTip04 = new QToolButton(frame_UpDown);
        toolButton_StrokeTip04->setObjectName(QString::fromUtf8("toolButton_StrokeTip04"));
        toolButton_StrokeTip04->setMinimumSize(QSize(35, 25));
        toolButton_StrokeTip04->setStyleSheet(QString::fromUtf8("/*border: none;*/"));
        QIcon icon3;
        icon3.addFile(QString::fromUtf8(":/images/DKS/Up01Def.png"), QSize(), QIcon::Normal, QIcon::Off);
        toolButton_StrokeTip04->setIcon(icon3);
        toolButton_StrokeTip04->setIconSize(QSize(18, 18));
        toolButton_StrokeTip04->setText(QString::fromUtf8(""));

        horizontalLayout_12->addWidget(toolButton_StrokeTip04);

        horizontalSpacer_11 = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);

        horizontalLayout_12->addItem(horizontalSpacer_11);


        verticalLayout_8->addWidget(frame_UpDown);


        verticalLayout_5->addWidget(frame_6);

        widget_DksDrawPage = new QWidget(frame_7);
        widget_DksDrawPage->setObjectName(QString::fromUtf8("widget_DksDrawPage"));
        widget_DksDrawPage->setStyleSheet(QString::fromUtf8("QWidget#widget_DksDrawPage{border: 0px;}"));
        horizontalLayout_8 = new QHBoxLayout(widget_DksDrawPage);
        horizontalLayout_8->setSpacing(6);
        horizontalLayout_8->setObjectName(QString::fromUtf8("horizontalLayout_8"));
        horizontalLayout_8->setContentsMargins(0, 6, 9, 6);

        verticalLayout_5->addWidget(widget_DksDrawPage);


        horizontalLayout_6->addWidget(frame_7);


        horizontalLayout_13->addWidget(widget_DksSetting);

        stackedWidget_2->addWidget(page_DKS);
        page_MT = new QWidget();
        page_MT->setObjectName(QString::fromUtf8("page_MT"));
        verticalLayout_21 = new QVBoxLayout(page_MT);
        verticalLayout_21->setSpacing(6);
        verticalLayout_21->setObjectName(QString::fromUtf8("verticalLayout_21"));
        verticalLayout_21->setContentsMargins(11, 11, 11, 11);
        frame_13 = new QFrame(page_MT);
        frame_13->setObjectName(QString::fromUtf8("frame_13"));
        frame_13->setFrameShape(QFrame::StyledPanel);
        frame_13->setFrameShadow(QFrame::Raised);
        frame_13->setStyleSheet(QString::fromUtf8("QToolButton{color: rgb(221, 221, 221); font: 75 8pt \"\345\276\256\350\275\257\351\233\205\351\273\221\"; border: 1px solid rgb(175, 175, 175); border-radius: 6px;}QToolButton:hover{border: 1px solid rgb(255, 143, 31);} QToolButton:checked{border: 1px solid rgb(255, 143, 31);}"));
        verticalLayout_20 = new QVBoxLayout(frame_13);
        verticalLayout_20->setSpacing(0);
        verticalLayout_20->setObjectName(QString::fromUtf8("verticalLayout_20"));
        verticalLayout_20->setContentsMargins(-1, 0, -1, 0);
        verticalSpacer_4 = new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);

        verticalLayout_20->addItem(verticalSpacer_4);

        frame_2 = new QFrame(frame_13);
        frame_2->setObjectName(QString::fromUtf8("frame_2"));
        frame_2->setFrameShape(QFrame::StyledPanel);
        frame_2->setFrameShadow(QFrame::Raised);
        verticalLayout_24 = new QVBoxLayout(frame_2);
        verticalLayout_24->setSpacing(6);
        verticalLayout_24->setObjectName(QString::fromUtf8("verticalLayout_24"));
        verticalLayout_24->setContentsMargins(0, 0, 0, 3);
        label_MT_Explain = new QLabel(frame_2);
        label_MT_Explain->setObjectName(QString::fromUtf8("label_MT_Explain"));
        label_MT_Explain->setAlignment(Qt::AlignCenter);
        label_MT_Explain->setWordWrap(true);

        verticalLayout_24->addWidget(label_MT_Explain);


        verticalLayout_20->addWidget(frame_2);

        frame_14 = new QFrame(frame_13);
        frame_14->setObjectName(QString::fromUtf8("frame_14"));
        frame_14->setFrameShape(QFrame::StyledPanel);
        frame_14->setFrameShadow(QFrame::Raised);
        horizontalLayout_15 = new QHBoxLayout(frame_14);
        horizontalLayout_15->setSpacing(0);
        horizontalLayout_15->setObjectName(QString::fromUtf8("horizontalLayout_15"));
        horizontalLayout_15->setContentsMargins(-1, 0, -1, 0);
        horizontalSpacer_12 = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);

        horizontalLayout_15->addItem(horizontalSpacer_12);

        frame_15 = new QFrame(frame_14);
        frame_15->setObjectName(QString::fromUtf8("frame_15"));
        frame_15->setFrameShape(QFrame::StyledPanel);
        frame_15->setFrameShadow(QFrame::Raised);
        verticalLayout_18 = new QVBoxLayout(frame_15);
        verticalLayout_18->setSpacing(6);
        verticalLayout_18->setObjectName(QString::fromUtf8("verticalLayout_18"));
        verticalLayout_18->setContentsMargins(-1, 6, -1, 6);
        label_9 = new QLabel(frame_15);
        label_9->setObjectName(QString::fromUtf8("label_9"));
        label_9->setAlignment(Qt::AlignCenter);

        verticalLayout_18->addWidget(label_9);

        horizontalLayout_20 = new QHBoxLayout();
        horizontalLayout_20->setSpacing(6);
        horizontalLayout_20->setObjectName(QString::fromUtf8("horizontalLayout_20"));
        horizontalLayout_20->setContentsMargins(6, -1, 6, -1);
        toolButton_HoldKey = new QToolButton(frame_15);
        toolButton_HoldKey->setObjectName(QString::fromUtf8("toolButton_HoldKey"));
        toolButton_HoldKey->setMinimumSize(QSize(90, 40));
        toolButton_HoldKey->setMaximumSize(QSize(90, 40));
        toolButton_HoldKey->setCheckable(true);
        toolButton_HoldKey->setChecked(true);

        horizontalLayout_20->addWidget(toolButton_HoldKey);


        verticalLayout_18->addLayout(horizontalLayout_20);


        horizontalLayout_15->addWidget(frame_15);

        frame_17 = new QFrame(frame_14);
        frame_17->setObjectName(QString::fromUtf8("frame_17"));
        frame_17->setFrameShape(QFrame::StyledPanel);
        frame_17->setFrameShadow(QFrame::Raised);
        verticalLayout_19 = new QVBoxLayout(frame_17);
        verticalLayout_19->setSpacing(6);
        verticalLayout_19->setObjectName(QString::fromUtf8("verticalLayout_19"));
        verticalLayout_19->setContentsMargins(-1, 6, -1, 6);
        label_10 = new QLabel(frame_17);
        label_10->setObjectName(QString::fromUtf8("label_10"));
        label_10->setAlignment(Qt::AlignCenter);

        verticalLayout_19->addWidget(label_10);

        horizontalLayout_19 = new QHBoxLayout();
        horizontalLayout_19->setSpacing(6);
        horizontalLayout_19->setObjectName(QString::fromUtf8("horizontalLayout_19"));
        horizontalLayout_19->setContentsMargins(6, -1, 6, -1);
        toolButton_ClickKey = new QToolButton(frame_17);
        toolButton_ClickKey->setObjectName(QString::fromUtf8("toolButton_ClickKey"));
        toolButton_ClickKey->setMinimumSize(QSize(90, 40));
        toolButton_ClickKey->setMaximumSize(QSize(90, 40));
        toolButton_ClickKey->setCheckable(true);

        horizontalLayout_19->addWidget(toolButton_ClickKey);


        verticalLayout_19->addLayout(horizontalLayout_19);


        horizontalLayout_15->addWidget(frame_17);

        horizontalSpacer_13 = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);

        horizontalLayout_15->addItem(horizontalSpacer_13);


        verticalLayout_20->addWidget(frame_14);

        frame_19 = new QFrame(frame_13);
        frame_19->setObjectName(QString::fromUtf8("frame_19"));
        frame_19->setFrameShape(QFrame::StyledPanel);
        frame_19->setFrameShadow(QFrame::Raised);
        horizontalLayout_21 = new QHBoxLayout(frame_19);
        horizontalLayout_21->setSpacing(6);
        horizontalLayout_21->setObjectName(QString::fromUtf8("horizontalLayout_21"));
        horizontalLayout_21->setContentsMargins(-1, 6, 9, 0);
        label_13 = new QLabel(frame_19);
        label_13->setObjectName(QString::fromUtf8("label_13"));

        horizontalLayout_21->addWidget(label_13);

        horizontalSpacer_14 = new QSpacerItem(294, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);

        horizontalLayout_21->addItem(horizontalSpacer_14);


        verticalLayout_20->addWidget(frame_19);

        frame_18 = new QFrame(frame_13);
        frame_18->setObjectName(QString::fromUtf8("frame_18"));
        frame_18->setFrameShape(QFrame::StyledPanel);
        frame_18->setFrameShadow(QFrame::Raised);
        horizontalLayout_18 = new QHBoxLayout(frame_18);
        horizontalLayout_18->setSpacing(6);
        horizontalLayout_18->setObjectName(QString::fromUtf8("horizontalLayout_18"));
        horizontalLayout_18->setContentsMargins(-1, 0, -1, 0);
        horizontalSlider_HoldDuration = new MySlider(frame_18);
        horizontalSlider_HoldDuration->setObjectName(QString::fromUtf8("horizontalSlider_HoldDuration"));
        horizontalSlider_HoldDuration->setStyleSheet(QString::fromUtf8("QSlider::groove:horizontal{height: 6px; border-radius: 3px; background: rgb(52, 52, 86);}QSlider::handle:horizontal{width: 16px; height: 16px; margin: -5px 0px; border-image: url(:/images/DKS/slider.png);}QSlider::sub-page:horizontal{border-radius: 3px; background: rgb(255, 143, 31);}"));
        horizontalSlider_HoldDuration->setMaximum(100);
        horizontalSlider_HoldDuration->setValue(10);
        horizontalSlider_HoldDuration->setOrientation(Qt::Horizontal);

        horizontalLayout_18->addWidget(horizontalSlider_HoldDuration);

        label_HoldDuration = new QLabel(frame_18);
        label_HoldDuration->setObjectName(QString::fromUtf8("label_HoldDuration"));
        label_HoldDuration->setMinimumSize(QSize(60, 0));

        horizontalLayout_18->addWidget(label_HoldDuration);


        verticalLayout_20->addWidget(frame_18);

        verticalSpacer_5 = new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);

        verticalLayout_20->addItem(verticalSpacer_5);


        verticalLayout_21->addWidget(frame_13);

        stackedWidget_2->addWidget(page_MT);
        page_TGL = new QWidget();
        page_TGL->setObjectName(QString::fromUtf8("page_TGL"));
        verticalLayout_22 = new QVBoxLayout(page_TGL);
        verticalLayout_22->setSpacing(6);
        verticalLayout_22->setObjectName(QString::fromUtf8("verticalLayout_22"));
        verticalLayout_22->setContentsMargins(11, 11, 11, 11);
        frame_20 = new QFrame(page_TGL);
        frame_20->setObjectName(QString::fromUtf8("frame_20"));
        frame_20->setFrameShape(QFrame::StyledPanel);
        frame_20->setFrameShadow(QFrame::Raised);
        frame_20->setStyleSheet(QString::fromUtf8("QToolButton{color: rgb(221, 221, 221); font: 75 8pt \"\345\276\256\350\275\257\351\233\205\351\273\221\"; border: 1px solid rgb(175, 175, 175); border-radius: 6px;}QToolButton:hover{border: 1px solid rgb(255, 143, 31);} QToolButton:checked{border: 1px solid rgb(255, 143, 31);}"));
        verticalLayout_23 = new QVBoxLayout(frame_20);
        verticalLayout_23->setSpacing(6);
        verticalLayout_23->setObjectName(QString::fromUtf8("verticalLayout_23"));
        verticalLayout_23->setContentsMargins(-1, 0, -1, 0);
        verticalSpacer_6 = new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);

        verticalLayout_23->addItem(verticalSpacer_6);

        label_TGL_Explain = new QLabel(frame_20);
        label_TGL_Explain->setObjectName(QString::fromUtf8("label_TGL_Explain"));
        label_TGL_Explain->setAlignment(Qt::AlignCenter);
        label_TGL_Explain->setWordWrap(true);

        verticalLayout_23->addWidget(label_TGL_Explain);

        frame = new QFrame(frame_20);
        frame->setObjectName(QString::fromUtf8("frame"));
        frame->setFrameShape(QFrame::StyledPanel);
        frame->setFrameShadow(QFrame::Raised);
        horizontalLayout_3 = new QHBoxLayout(frame);
        horizontalLayout_3->setSpacing(6);
        horizontalLayout_3->setObjectName(QString::fromUtf8("horizontalLayout_3"));
        horizontalLayout_3->setContentsMargins(-1, -1, -1, 0);
        horizontalSpacer_15 = new QSpacerItem(141, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);

        horizontalLayout_3->addItem(horizontalSpacer_15);

        toolButton_TglKey = new QToolButton(frame);
        toolButton_TglKey->setObjectName(QString::fromUtf8("toolButton_TglKey"));
        toolButton_TglKey->setMinimumSize(QSize(90, 40));
        toolButton_TglKey->setMaximumSize(QSize(90, 40));
        toolButton_TglKey->setLayoutDirection(Qt::LeftToRight);
        toolButton_TglKey->setAutoFillBackground(false);
        toolButton_TglKey->setCheckable(true);
        toolButton_TglKey->setChecked(true);
        toolButton_TglKey->setAutoRepeat(false);
        toolButton_TglKey->setAutoExclusive(false);
        toolButton_TglKey->setToolButtonStyle(Qt::ToolButtonTextOnly);
        toolButton_TglKey->setAutoRaise(false);
        toolButton_TglKey->setArrowType(Qt::NoArrow);

        horizontalLayout_3->addWidget(toolButton_TglKey);

        horizontalSpacer_16 = new QSpacerItem(141, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);

        horizontalLayout_3->addItem(horizontalSpacer_16);


        verticalLayout_23->addWidget(frame);

        verticalSpacer_7 = new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);

        verticalLayout_23->addItem(verticalSpacer_7);


        verticalLayout_22->addWidget(frame_20);

        stackedWidget_2->addWidget(page_TGL);

        verticalLayout_3->addWidget(stackedWidget_2);

        frame_SeniorKeyEventList = new QFrame(page_SeniorKesOperate);
        frame_SeniorKeyEventList->setObjectName(QString::fromUtf8("frame_SeniorKeyEventList"));
        frame_SeniorKeyEventList->setFrameShape(QFrame::StyledPanel);
        frame_SeniorKeyEventList->setFrameShadow(QFrame::Raised);
        frame_SeniorKeyEventList->setStyleSheet(QString::fromUtf8("#frame_SeniorKeyEventList{border: none; border-top: 2px solid rgb(52, 52, 86);}"));
        verticalLayout_10 = new QVBoxLayout(frame_SeniorKeyEventList);
        verticalLayout_10->setSpacing(3);
        verticalLayout_10->setObjectName(QString::fromUtf8("verticalLayout_10"));
        verticalLayout_10->setContentsMargins(9, 0, 9, 6);
        frame_16 = new QFrame(frame_SeniorKeyEventList);
        frame_16->setObjectName(QString::fromUtf8("frame_16"));
        frame_16->setFrameShape(QFrame::StyledPanel);
        frame_16->setFrameShadow(QFrame::Raised);
        horizontalLayout_17 = new QHBoxLayout(frame_16);
        horizontalLayout_17->setSpacing(6);
        horizontalLayout_17->setObjectName(QString::fromUtf8("horizontalLayout_17"));
        horizontalLayout_17->setContentsMargins(0, 3, 0, 3);
        label_EventTotalNum = new QLabel(frame_16);
        label_EventTotalNum->setObjectName(QString::fromUtf8("label_EventTotalNum"));
        label_EventTotalNum->setMinimumSize(QSize(0, 25));

        horizontalLayout_17->addWidget(label_EventTotalNum);


        verticalLayout_10->addWidget(frame_16);

        stackedWidget_3 = new QStackedWidget(frame_SeniorKeyEventList);
        stackedWidget_3->setObjectName(QString::fromUtf8("stackedWidget_3"));
        page_EventList = new QWidget();
        page_EventList->setObjectName(QString::fromUtf8("page_EventList"));
        verticalLayout_13 = new QVBoxLayout(page_EventList);
        verticalLayout_13->setSpacing(6);
        verticalLayout_13->setObjectName(QString::fromUtf8("verticalLayout_13"));
        verticalLayout_13->setContentsMargins(0, 0, 0, 0);
        widget_5 = new QWidget(page_EventList);
        widget_5->setObjectName(QString::fromUtf8("widget_5"));
        widget_5->setStyleSheet(QString::fromUtf8("QScrollBar:vertical{width: 4px; background: transparent; margin: 3px 0px 3px 0px;}QScrollBar::handle:vertical{background: rgb(52, 52, 86); min-height: 20px; border-radius: 2px;}QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical{height: 0px;}"));
        horizontalLayout_14 = new QHBoxLayout(widget_5);
        horizontalLayout_14->setSpacing(0);
        horizontalLayout_14->setObjectName(QString::fromUtf8("horizontalLayout_14"));
        horizontalLayout_14->setContentsMargins(0, 0, 0, 0);
        scrollArea_2 = new QScrollArea(widget_5);
        scrollArea_2->setObjectName(QString::fromUtf8("scrollArea_2"));
        scrollArea_2->setFrameShape(QFrame::NoFrame);
        scrollArea_2->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        scrollArea_2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scrollArea_2->setWidgetResizable(true);
        scrollAreaWidgetContents_2 = new QWidget();
        scrollAreaWidgetContents_2->setObjectName(QString::fromUtf8("scrollAreaWidgetContents_2"));
        scrollAreaWidgetContents_2->setGeometry(QRect(0, 0, 430, 223));
        scrollAreaWidgetContents_2->setStyleSheet(QString::fromUtf8("background-color: rgb(34, 34, 58);"));
        verticalLayout_11 = new QVBoxLayout(scrollAreaWidgetContents_2);
        verticalLayout_11->setSpacing(6);
        verticalLayout_11->setObjectName(QString::fromUtf8("verticalLayout_11"));
        verticalLayout_11->setContentsMargins(6, 0, 6, 0);
        verticalSpacer_8 = new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);

        verticalLayout_11->addItem(verticalSpacer_8);

        scrollArea_2->setWidget(scrollAreaWidgetContents_2);

        horizontalLayout_14->addWidget(scrollArea_2);


        verticalLayout_13->addWidget(widget_5);

        stackedWidget_3->addWidget(page_EventList);
        page_00002 = new QWidget();
        page_00002->setObjectName(QString::fromUtf8("page_00002"));
        verticalLayout_14 = new QVBoxLayout(page_00002);
        verticalLayout_14->setSpacing(0);
        verticalLayout_14->setObjectName(QString::fromUtf8("verticalLayout_14"));
        verticalLayout_14->setContentsMargins(0, 0, 0, 0);
        verticalSpacer_9 = new QSpacerItem(20, 99, QSizePolicy::Minimum, QSizePolicy::Expanding);

        verticalLayout_14->addItem(verticalSpacer_9);

        label_8 = new QLabel(page_00002);
        label_8->setObjectName(QString::fromUtf8("label_8"));
        label_8->setAlignment(Qt::AlignCenter);
        label_8->setStyleSheet(QString::fromUtf8("QLabel{color: rgb(175, 175, 175); font: 75 14pt \"\345\276\256\350\275\257\351\233\205\351\273\221\";}"));

        verticalLayout_14->addWidget(label_8);

        verticalSpacer_10 = new QSpacerItem(20, 98, QSizePolicy::Minimum, QSizePolicy::Expanding);

        verticalLayout_14->addItem(verticalSpacer_10);

        stackedWidget_3->addWidget(page_00002);

        verticalLayout_10->addWidget(stackedWidget_3);


        verticalLayout_3->addWidget(frame_SeniorKeyEventList);

        stackedWidget_Left->addWidget(page_SeniorKesOperate);
        page_EmptyTipAll = new QWidget();
        page_EmptyTipAll->setObjectName(QString::fromUtf8("page_EmptyTipAll"));
        verticalLayout_4 = new QVBoxLayout(page_EmptyTipAll);
        verticalLayout_4->setSpacing(6);
        verticalLayout_4->setObjectName(QString::fromUtf8("verticalLayout_4"));
        verticalLayout_4->setContentsMargins(11, 11, 11, 11);
        verticalSpacer_11 = new QSpacerItem(20, 211, QSizePolicy::Minimum, QSizePolicy::Expanding);

        verticalLayout_4->addItem(verticalSpacer_11);

        label_TipInfo = new QLabel(page_EmptyTipAll);
        label_TipInfo->setObjectName(QString::fromUtf8("label_TipInfo"));
        label_TipInfo->setMinimumSize(QSize(0, 40));
        label_TipInfo->setAlignment(Qt::AlignCenter);
        label_TipInfo->setStyleSheet(QString::fromUtf8("QLabel{color: rgb(255, 143, 31); font: 75 14pt \"\345\276\256\350\275\257\351\233\205\351\273\221\";}"));

        verticalLayout_4->addWidget(label_TipInfo);

        verticalSpacer_12 = new QSpacerItem(20, 212, QSizePolicy::Minimum, QSizePolicy::Expanding);

        verticalLayout_4->addItem(verticalSpacer_12);

        stackedWidget_Left->addWidget(page_EmptyTipAll);

        verticalLayout_9->addWidget(stackedWidget_Left);


        horizontalLayout_11->addWidget(frame_Left);

        frame_Right = new QFrame(widget_SeniorKeySetting);
        frame_Right->setObjectName(QString::fromUtf8("frame_Right"));
        verticalLayout_12 = new QVBoxLayout(frame_Right);
        verticalLayout_12->setSpacing(0);
        verticalLayout_12->setObjectName(QString::fromUtf8("verticalLayout_12"));
        verticalLayout_12->setContentsMargins(0, 0, 0, 0);
        frame_11 = new QFrame(frame_Right);
        frame_11->setObjectName(QString::fromUtf8("frame_11"));
        frame_11->setFrameShape(QFrame::StyledPanel);
        frame_11->setFrameShadow(QFrame::Raised);
        frame_11->setMinimumSize(QSize(0, 40));
        frame_11->setStyleSheet(QString::fromUtf8("#frame_11{border: none; border-bottom: 2px solid rgb(52, 52, 86);}"));
        horizontalLayout_23 = new QHBoxLayout(frame_11);
        horizontalLayout_23->setSpacing(6);
        horizontalLayout_23->setObjectName(QString::fromUtf8("horizontalLayout_23"));
        horizontalLayout_23->setContentsMargins(-1, 0, -1, 0);
        radioButton_SingleKey = new QRadioButton(frame_11);
        radioButton_SingleKey->setObjectName(QString::fromUtf8("radioButton_SingleKey"));
        radioButton_SingleKey->setMinimumSize(QSize(100, 18));
        radioButton_SingleKey->setChecked(true);

        horizontalLayout_23->addWidget(radioButton_SingleKey);

        radioButton_CombinationKeys = new QRadioButton(frame_11);
        radioButton_CombinationKeys->setObjectName(QString::fromUtf8("radioButton_CombinationKeys"));

        horizontalLayout_23->addWidget(radioButton_CombinationKeys);

        horizontalSpacer_17 = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);

        horizontalLayout_23->addItem(horizontalSpacer_17);

        toolButton_ExplainInfo = new QToolButton(frame_11);
        toolButton_ExplainInfo->setObjectName(QString::fromUtf8("toolButton_ExplainInfo"));
        toolButton_ExplainInfo->setMinimumSize(QSize(16, 16));
        toolButton_ExplainInfo->setMaximumSize(QSize(16, 16));
        toolButton_ExplainInfo->setStyleSheet(QString::fromUtf8("QToolButton{border-image: url(:/images/publicIco/question.png);}"));

        horizontalLayout_23->addWidget(toolButton_ExplainInfo);


        verticalLayout_12->addWidget(frame_11);

        widget_AllKeys = new QWidget(frame_Right);
        widget_AllKeys->setObjectName(QString::fromUtf8("widget_AllKeys"));
        widget_AllKeys->setMinimumSize(QSize(0, 420));
        verticalLayout_15 = new QVBoxLayout(widget_AllKeys);
        verticalLayout_15->setSpacing(6);
        verticalLayout_15->setObjectName(QString::fromUtf8("verticalLayout_15"));
        verticalLayout_15->setContentsMargins(6, 0, 6, 3);
        widget_6 = new QWidget(widget_AllKeys);
        widget_6->setObjectName(QString::fromUtf8("widget_6"));
        widget_6->setStyleSheet(QString::fromUtf8("QScrollBar:vertical{width: 4px; background: transparent; margin: 3px 0px 3px 0px;}QScrollBar::handle:vertical{background: rgb(52, 52, 86); min-height: 20px; border-radius: 2px;}QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical{height: 0px;}"));
        verticalLayout_17 = new QVBoxLayout(widget_6);
        verticalLayout_17->setSpacing(0);
        verticalLayout_17->setObjectName(QString::fromUtf8("verticalLayout_17"));
        verticalLayout_17->setContentsMargins(0, 0, 0, 0);
        scrollArea_3 = new QScrollArea(widget_6);
        scrollArea_3->setObjectName(QString::fromUtf8("scrollArea_3"));
        scrollArea_3->setFrameShape(QFrame::NoFrame);
        scrollArea_3->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        scrollArea_3->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scrollArea_3->setWidgetResizable(true);
        scrollAreaWidgetContents_3 = new QWidget();
        scrollAreaWidgetContents_3->setObjectName(QString::fromUtf8("scrollAreaWidgetContents_3"));
        scrollAreaWidgetContents_3->setGeometry(QRect(0, 0, 444, 494));
        scrollAreaWidgetContents_3->setStyleSheet(QString::fromUtf8("background-color: rgb(34, 34, 58);"));
        verticalLayout_16 = new QVBoxLayout(scrollAreaWidgetContents_3);
        verticalLayout_16->setSpacing(6);
        verticalLayout_16->setObjectName(QString::fromUtf8("verticalLayout_16"));
        verticalLayout_16->setContentsMargins(6, 0, 6, 0);
        scrollArea_3->setWidget(scrollAreaWidgetContents_3);

        verticalLayout_17->addWidget(scrollArea_3);


        verticalLayout_15->addWidget(widget_6);


        verticalLayout_12->addWidget(widget_AllKeys);


        horizontalLayout_11->addWidget(frame_Right);


        horizontalLayout_2->addWidget(widget_SeniorKeySetting);


        verticalLayout_2->addWidget(frame_MainConfig);


        verticalLayout->addWidget(frame_Bg);


        retranslateUi(DSeniorKeysPage);

        stackedWidget_Left->setCurrentIndex(0);
        stackedWidget_2->setCurrentIndex(0);
        stackedWidget_3->setCurrentIndex(0);


        QMetaObject::connectSlotsByName(DSeniorKeysPage);
    } // setupUi

    void retranslateUi(QDialog *DSeniorKeysPage)
    {
        DSeniorKeysPage->setWindowTitle(QCoreApplication::translate("DSeniorKeysPage", "DSeniorKeysPage", nullptr));
        label_Title->setText(QCoreApplication::translate("DSeniorKeysPage", "Senior Keys", nullptr));
        radioButton_DKS->setText(QCoreApplication::translate("DSeniorKeysPage", "DKS", nullptr));
        radioButton_MT->setText(QCoreApplication::translate("DSeniorKeysPage", "MT", nullptr));
        radioButton_TGL->setText(QCoreApplication::translate("DSeniorKeysPage", "TGL", nullptr));
        toolButton_ExplainInfo02->setText(QCoreApplication::translate("DSeniorKeysPage", "...", nullptr));
        pushButton_NewCreate->setText(QCoreApplication::translate("DSeniorKeysPage", "Create", nullptr));
        toolButton_SeniorKey01->setText(QCoreApplication::translate("DSeniorKeysPage", "A", nullptr));
        toolButton_SeniorKey02->setText(QCoreApplication::translate("DSeniorKeysPage", "B", nullptr));
        toolButton_SeniorKey03->setText(QCoreApplication::translate("DSeniorKeysPage", "C", nullptr));
        toolButton_SeniorKey04->setText(QCoreApplication::translate("DSeniorKeysPage", "D", nullptr));
        label_Stroke01->setText(QCoreApplication::translate("DSeniorKeysPage", "1.0mm", nullptr));
        label_Stroke02->setText(QCoreApplication::translate("DSeniorKeysPage", "2.0mm", nullptr));
        label_Stroke03->setText(QCoreApplication::translate("DSeniorKeysPage", "3.0mm", nullptr));
        label_Stroke04->setText(QCoreApplication::translate("DSeniorKeysPage", "4.0mm", nullptr));
        label_MT_Explain->setText(QCoreApplication::translate("DSeniorKeysPage", "The key have two functions: holding down the key is one type, and clicking the key is one type.", nullptr));
        label_9->setText(QCoreApplication::translate("DSeniorKeysPage", "Hold", nullptr));
        toolButton_HoldKey->setText(QCoreApplication::translate("DSeniorKeysPage", "A", nullptr));
        label_10->setText(QCoreApplication::translate("DSeniorKeysPage", "Click", nullptr));
        toolButton_ClickKey->setText(QCoreApplication::translate("DSeniorKeysPage", "B", nullptr));
        label_13->setText(QCoreApplication::translate("DSeniorKeysPage", "Hold Duration", nullptr));
        label_HoldDuration->setText(QCoreApplication::translate("DSeniorKeysPage", "1000MS", nullptr));
        label_TGL_Explain->setText(QCoreApplication::translate("DSeniorKeysPage", "Click this key to switch continuous triggering on or off.", nullptr));
        toolButton_TglKey->setText(QCoreApplication::translate("DSeniorKeysPage", "A", nullptr));
        label_EventTotalNum->setText(QCoreApplication::translate("DSeniorKeysPage", "10/40", nullptr));
        label_8->setText(QCoreApplication::translate("DSeniorKeysPage", "Senior keys is empty", nullptr));
        label_TipInfo->setText(QCoreApplication::translate("DSeniorKeysPage", "Senior keys is empty", nullptr));
        radioButton_SingleKey->setText(QCoreApplication::translate("DSeniorKeysPage", "Single Key", nullptr));
        radioButton_CombinationKeys->setText(QCoreApplication::translate("DSeniorKeysPage", "Key Combination", nullptr));
        toolButton_ExplainInfo->setText(QCoreApplication::translate("DSeniorKeysPage", "...", nullptr));
    } // retranslateUi

};

namespace Ui {
    class DSeniorKeysPage: public Ui_DSeniorKeysPage {};
} // namespace Ui

QT_END_NAMESPACE

#endif // UI_DSENIORKEYSPAGE_H
