/********************************************************************************
** Form generated from reading UI file 'DTriggerSettingPage.ui'
**
** Created by: Qt User Interface Compiler version 5.15.8
**
** WARNING! All changes made in this file will be lost when recompiling UI file!
********************************************************************************/

#ifndef UI_DTRIGGERSETTINGPAGE_H
#define UI_DTRIGGERSETTINGPAGE_H

#include <QtCore/QVariant>
#include <QtGui/QIcon>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>
#include <QtWidgets/QWidget>
#include "MySlider.h"

QT_BEGIN_NAMESPACE

class Ui_DTriggerSettingPage
{
public:
    QHBoxLayout *horizontalLayout;
    QFrame *frame_004;
    QHBoxLayout *horizontalLayout_2;
    QFrame *frame_AAA;
    QHBoxLayout *horizontalLayout_3;
    QWidget *widget_TriggerKeyBg;
    QVBoxLayout *verticalLayout_3;
    QFrame *frame_8;
    QVBoxLayout *verticalLayout_8;
    QFrame *frame_17;
    QHBoxLayout *horizontalLayout_17;
    QSpacerItem *horizontalSpacer_17;
    QToolButton *toolButton_MagneticKeyExplain;
    QSpacerItem *verticalSpacer_8;
    QFrame *frame_0001;
    QHBoxLayout *horizontalLayout_4;
    QWidget *widget_SensitivityShow;
    QVBoxLayout *verticalLayout_4;
    QFrame *frame_3;
    QVBoxLayout *verticalLayout;
    QScrollArea *scrollArea;
    QWidget *scrollAreaWidgetContents;
    QVBoxLayout *verticalLayout_15;
    QFrame *frame_Bottom;
    QVBoxLayout *verticalLayout_6;
    QFrame *frame;
    QHBoxLayout *horizontalLayout_5;
    QCheckBox *checkBox_QuickTrigger;
    QToolButton *toolButton_QuickTriggerExplain;
    QFrame *frame_15;
    QHBoxLayout *horizontalLayout_15;
    QLabel *label_QuickExplain;
    QCheckBox *checkBox_SecondarySensitivity;
    QFrame *frame_SecondExplain;
    QHBoxLayout *horizontalLayout_16;
    QLabel *label_SecondExplain;
    QStackedWidget *stackedWidget;
    QWidget *page_SecondClose;
    QVBoxLayout *verticalLayout_7;
    QFrame *frame_Top_2;
    QVBoxLayout *verticalLayout_9;
    QFrame *frame_9;
    QHBoxLayout *horizontalLayout_7;
    QLabel *label_3;
    QSpacerItem *horizontalSpacer_3;
    QFrame *frame_10;
    QHBoxLayout *horizontalLayout_8;
    QFrame *frame_SliderNum_2;
    QHBoxLayout *horizontalLayout_10;
    MySlider *horizontalSlider_PressReleaseJourney;
    QLabel *label_Journey3;
    QSpacerItem *verticalSpacer_2;
    QWidget *page_SecondOpen;
    QVBoxLayout *verticalLayout_10;
    QFrame *frame_Top_3;
    QVBoxLayout *verticalLayout_11;
    QFrame *frame_11;
    QHBoxLayout *horizontalLayout_11;
    QLabel *label_4;
    QSpacerItem *horizontalSpacer_4;
    QFrame *frame_12;
    QHBoxLayout *horizontalLayout_12;
    QFrame *frame_SliderNum_3;
    QHBoxLayout *horizontalLayout_13;
    MySlider *horizontalSlider_PressJourney;
    QLabel *label_PressJourneySecond4;
    QFrame *frame_Top_4;
    QVBoxLayout *verticalLayout_12;
    QFrame *frame_13;
    QHBoxLayout *horizontalLayout_14;
    QLabel *label_5;
    QSpacerItem *horizontalSpacer_5;
    QFrame *frame_14;
    QHBoxLayout *horizontalLayout_18;
    QFrame *frame_SliderNum_4;
    QHBoxLayout *horizontalLayout_19;
    MySlider *horizontalSlider_ReleaseJourney;
    QLabel *label_ReleaseJourneySecond5;
    QSpacerItem *verticalSpacer_3;
    QWidget *page_Other;
    QVBoxLayout *verticalLayout_13;
    QFrame *frame_Top;
    QVBoxLayout *verticalLayout_14;
    QFrame *frame_2;
    QHBoxLayout *horizontalLayout_20;
    QLabel *label;
    QSpacerItem *horizontalSpacer;
    QFrame *frame_7;
    QHBoxLayout *horizontalLayout_21;
    QFrame *frame_SliderNum;
    QHBoxLayout *horizontalLayout_6;
    QLabel *label_AntiShake;
    QSpacerItem *verticalSpacer_4;
    QSpacerItem *verticalSpacer_15;
    QFrame *frame_BBB;
    QVBoxLayout *verticalLayout_2;
    QPushButton *pushButton_TriggerApply;
    QSpacerItem *verticalSpacer_5;
    QFrame *frame_Center;
    QVBoxLayout *verticalLayout_5;
    QFrame *frame_6;
    QHBoxLayout *horizontalLayout_22;
    QLabel *label_2;
    QSpacerItem *horizontalSpacer_2;
    QFrame *frame_5;
    QHBoxLayout *horizontalLayout_23;
    QFrame *frame_SliderRateNum;
    QHBoxLayout *horizontalLayout_9;
    QLabel *label_Rate;
    QFrame *frame_RightBottom;
    QVBoxLayout *verticalLayout_17;
    QFrame *frame_4;
    QHBoxLayout *horizontalLayout_24;
    QCheckBox *checkBox_CalibrationMode;
    QToolButton *toolButton_Explain;
    QPushButton *pushButton_KeyCalibration;
    QFrame *frame_RightBottom_2;
    QVBoxLayout *verticalLayout_18;
    QFrame *frame_19;
    QHBoxLayout *horizontalLayout_25;
    QLabel *label_6;
    QToolButton *toolButton_Explain_2;
    QPushButton *pushButton_KeyCalibration_AllKeys;
    QFrame *frame_CCC;
    QVBoxLayout *verticalLayout_16;
    QFrame *frame_16;
    QHBoxLayout *horizontalLayout_26;
    QSpacerItem *horizontalSpacer_6;
    QToolButton *toolButton_LeftIco;
    QSpacerItem *horizontalSpacer_7;
    QToolButton *toolButton_RightIco;
    QSpacerItem *horizontalSpacer_8;
    QCheckBox *checkBox_IntensityTracking;
    QPushButton *pushButton_ResetSensitivity;
    QSpacerItem *verticalSpacer_6;
    QSpacerItem *horizontalSpacer_9;

    void setupUi(QWidget *DTriggerSettingPage)
    {
        if (DTriggerSettingPage->objectName().isEmpty())
            DTriggerSettingPage->setObjectName(QString::fromUtf8("DTriggerSettingPage"));
        DTriggerSettingPage->resize(1096, 251);
        horizontalLayout = new QHBoxLayout(DTriggerSettingPage);
        horizontalLayout->setSpacing(0);
        horizontalLayout->setObjectName(QString::fromUtf8("horizontalLayout"));
        horizontalLayout->setContentsMargins(0, 0, 0, 0);
        frame_004 = new QFrame(DTriggerSettingPage);
        frame_004->setObjectName(QString::fromUtf8("frame_004"));
        frame_004->setStyleSheet(QString::fromUtf8("QFrame{border: none;}\n"
"QFrame#frame_AAA{border: 3px solid rgb(52, 52, 86); border-radius: 8px;}\n"
"QLabel#label, QLabel#label_2, QLabel#label_3, QLabel#label_4, QLabel#label_5, QLabel#label_6, QLabel#label_QuickExplain, QLabel#label_SecondExplain{color: rgb(158, 158, 158); font: 75 10pt \"\345\276\256\350\275\257\351\233\205\351\273\221\";}\n"
"QLabel#label_AntiShake, QLabel#label_Rate, QLabel#label_Journey3, QLabel#label_PressJourneySecond4, QLabel#label_ReleaseJourneySecond5{color: rgb(255, 143, 31); font: 75 10pt \"\345\276\256\350\275\257\351\233\205\351\273\221\";}\n"
"QCheckBox{color: rgb(158, 158, 158); font: 75 10pt \"\345\276\256\350\275\257\351\233\205\351\273\221\";}\n"
"QCheckBox:checked{color: rgb(255, 143, 31);}\n"
"QCheckBox::indicator{width: 13px; height: 13px;}\n"
"QCheckBox::indicator:unchecked{image: url(:/images/publicIco/checkBoxDef.png);}\n"
"QCheckBox::indicator:checked{image: url(:/images/publicIco/checkBoxSel.png);}\n"
"QPushButton{color: rgb(205, 205, 205); font: 75 11pt \"\345\276"
                        "\256\350\275\257\351\233\205\351\273\221\"; border: 2px solid rgb(52, 52, 86); border-radius: 8px;}\n"
"QPushButton:hover{border: 2px solid rgb(255, 143, 31);}\n"
"QPushButton:pressed{color: rgb(255, 143, 31); border: 2px solid rgb(255, 143, 31);}"));
        frame_004->setFrameShape(QFrame::StyledPanel);
        frame_004->setFrameShadow(QFrame::Raised);
        horizontalLayout_2 = new QHBoxLayout(frame_004);
        horizontalLayout_2->setSpacing(15);
        horizontalLayout_2->setObjectName(QString::fromUtf8("horizontalLayout_2"));
        horizontalLayout_2->setContentsMargins(11, 10, 0, 0);
        frame_AAA = new QFrame(frame_004);
        frame_AAA->setObjectName(QString::fromUtf8("frame_AAA"));
        frame_AAA->setMinimumSize(QSize(537, 0));
        frame_AAA->setMaximumSize(QSize(537, 16777215));
        frame_AAA->setFrameShape(QFrame::StyledPanel);
        frame_AAA->setFrameShadow(QFrame::Raised);
        horizontalLayout_3 = new QHBoxLayout(frame_AAA);
        horizontalLayout_3->setSpacing(30);
        horizontalLayout_3->setObjectName(QString::fromUtf8("horizontalLayout_3"));
        horizontalLayout_3->setContentsMargins(37, 2, 0, 1);
        widget_TriggerKeyBg = new QWidget(frame_AAA);
        widget_TriggerKeyBg->setObjectName(QString::fromUtf8("widget_TriggerKeyBg"));
        widget_TriggerKeyBg->setMinimumSize(QSize(174, 220));
        widget_TriggerKeyBg->setMaximumSize(QSize(174, 220));
        widget_TriggerKeyBg->setStyleSheet(QString::fromUtf8("QWidget#widget_TriggerKeyBg{border-image: url(:/images/triggerBg.png);}"));
        verticalLayout_3 = new QVBoxLayout(widget_TriggerKeyBg);
        verticalLayout_3->setObjectName(QString::fromUtf8("verticalLayout_3"));
        verticalLayout_3->setContentsMargins(3, 0, 3, 15);
        frame_8 = new QFrame(widget_TriggerKeyBg);
        frame_8->setObjectName(QString::fromUtf8("frame_8"));
        frame_8->setStyleSheet(QString::fromUtf8("QToolButton{border: none; border-radius: 6px;}"));
        frame_8->setFrameShape(QFrame::StyledPanel);
        frame_8->setFrameShadow(QFrame::Raised);
        verticalLayout_8 = new QVBoxLayout(frame_8);
        verticalLayout_8->setObjectName(QString::fromUtf8("verticalLayout_8"));
        verticalLayout_8->setContentsMargins(0, 0, 0, 0);
        frame_17 = new QFrame(frame_8);
        frame_17->setObjectName(QString::fromUtf8("frame_17"));
        frame_17->setFrameShape(QFrame::StyledPanel);
        frame_17->setFrameShadow(QFrame::Raised);
        horizontalLayout_17 = new QHBoxLayout(frame_17);
        horizontalLayout_17->setObjectName(QString::fromUtf8("horizontalLayout_17"));
        horizontalLayout_17->setContentsMargins(0, 0, 0, 0);
        horizontalSpacer_17 = new QSpacerItem(139, 10, QSizePolicy::Expanding, QSizePolicy::Minimum);

        horizontalLayout_17->addItem(horizontalSpacer_17);

        toolButton_MagneticKeyExplain = new QToolButton(frame_17);
        toolButton_MagneticKeyExplain->setObjectName(QString::fromUtf8("toolButton_MagneticKeyExplain"));
        toolButton_MagneticKeyExplain->setMinimumSize(QSize(16, 16));
        toolButton_MagneticKeyExplain->setMaximumSize(QSize(16, 16));
        toolButton_MagneticKeyExplain->setStyleSheet(QString::fromUtf8("border-image: url(:/images/publicIco/question.png);"));

        horizontalLayout_17->addWidget(toolButton_MagneticKeyExplain);


        verticalLayout_8->addWidget(frame_17);

        verticalSpacer_8 = new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);

        verticalLayout_8->addItem(verticalSpacer_8);


        verticalLayout_3->addWidget(frame_8);

        frame_0001 = new QFrame(widget_TriggerKeyBg);
        frame_0001->setObjectName(QString::fromUtf8("frame_0001"));
        frame_0001->setMinimumSize(QSize(0, 20));
        frame_0001->setStyleSheet(QString::fromUtf8("QFrame#frame_0001{border: none; border-radius: 0px;}"));
        frame_0001->setFrameShape(QFrame::NoFrame);
        frame_0001->setLineWidth(0);
        horizontalLayout_4 = new QHBoxLayout(frame_0001);
        horizontalLayout_4->setSpacing(0);
        horizontalLayout_4->setObjectName(QString::fromUtf8("horizontalLayout_4"));
        horizontalLayout_4->setContentsMargins(0, 0, 0, 0);
        widget_SensitivityShow = new QWidget(frame_0001);
        widget_SensitivityShow->setObjectName(QString::fromUtf8("widget_SensitivityShow"));
        widget_SensitivityShow->setMinimumSize(QSize(0, 140));
        widget_SensitivityShow->setMaximumSize(QSize(16777215, 140));
        widget_SensitivityShow->setStyleSheet(QString::fromUtf8(""));
        verticalLayout_4 = new QVBoxLayout(widget_SensitivityShow);
        verticalLayout_4->setObjectName(QString::fromUtf8("verticalLayout_4"));
        verticalLayout_4->setContentsMargins(0, 0, 0, 0);

        horizontalLayout_4->addWidget(widget_SensitivityShow);


        verticalLayout_3->addWidget(frame_0001);


        horizontalLayout_3->addWidget(widget_TriggerKeyBg);

        frame_3 = new QFrame(frame_AAA);
        frame_3->setObjectName(QString::fromUtf8("frame_3"));
        frame_3->setStyleSheet(QString::fromUtf8("QScrollBar:vertical{width: 4px; background: transparent; margin: 3px 0px 3px 0px;}\n"
"QScrollBar::handle:vertical{background: rgb(75, 75, 111); min-height: 20px; border-radius: 2px;}\n"
"QScrollBar::handle:vertical:hover{background: rgb(255, 143, 31);}\n"
"QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical{height: 0px; border: none;}\n"
"QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical{background: rgb(52, 52, 86); border-radius: 2px;}"));
        frame_3->setFrameShape(QFrame::StyledPanel);
        frame_3->setFrameShadow(QFrame::Raised);
        verticalLayout = new QVBoxLayout(frame_3);
        verticalLayout->setSpacing(2);
        verticalLayout->setObjectName(QString::fromUtf8("verticalLayout"));
        verticalLayout->setContentsMargins(3, 3, 6, 6);
        scrollArea = new QScrollArea(frame_3);
        scrollArea->setObjectName(QString::fromUtf8("scrollArea"));
        scrollArea->setFrameShape(QFrame::NoFrame);
        scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scrollArea->setWidgetResizable(true);
        scrollAreaWidgetContents = new QWidget();
        scrollAreaWidgetContents->setObjectName(QString::fromUtf8("scrollAreaWidgetContents"));
        scrollAreaWidgetContents->setGeometry(QRect(0, 0, 275, 281));
        scrollAreaWidgetContents->setStyleSheet(QString::fromUtf8("QWidget#scrollAreaWidgetContents{background-color: rgba(26, 27, 49, 1);}"));
        verticalLayout_15 = new QVBoxLayout(scrollAreaWidgetContents);
        verticalLayout_15->setSpacing(6);
        verticalLayout_15->setObjectName(QString::fromUtf8("verticalLayout_15"));
        verticalLayout_15->setContentsMargins(0, 0, 0, 0);
        frame_Bottom = new QFrame(scrollAreaWidgetContents);
        frame_Bottom->setObjectName(QString::fromUtf8("frame_Bottom"));
        frame_Bottom->setFrameShape(QFrame::StyledPanel);
        frame_Bottom->setFrameShadow(QFrame::Raised);
        verticalLayout_6 = new QVBoxLayout(frame_Bottom);
        verticalLayout_6->setObjectName(QString::fromUtf8("verticalLayout_6"));
        verticalLayout_6->setContentsMargins(2, 0, 0, 0);
        frame = new QFrame(frame_Bottom);
        frame->setObjectName(QString::fromUtf8("frame"));
        frame->setFrameShape(QFrame::NoFrame);
        frame->setLineWidth(0);
        horizontalLayout_5 = new QHBoxLayout(frame);
        horizontalLayout_5->setObjectName(QString::fromUtf8("horizontalLayout_5"));
        horizontalLayout_5->setContentsMargins(0, 0, 0, 0);
        checkBox_QuickTrigger = new QCheckBox(frame);
        checkBox_QuickTrigger->setObjectName(QString::fromUtf8("checkBox_QuickTrigger"));

        horizontalLayout_5->addWidget(checkBox_QuickTrigger);

        toolButton_QuickTriggerExplain = new QToolButton(frame);
        toolButton_QuickTriggerExplain->setObjectName(QString::fromUtf8("toolButton_QuickTriggerExplain"));
        toolButton_QuickTriggerExplain->setMinimumSize(QSize(16, 16));
        toolButton_QuickTriggerExplain->setMaximumSize(QSize(16, 16));
        toolButton_QuickTriggerExplain->setStyleSheet(QString::fromUtf8("border-image: url(:/images/publicIco/question.png);"));

        horizontalLayout_5->addWidget(toolButton_QuickTriggerExplain);


        verticalLayout_6->addWidget(frame);

        frame_15 = new QFrame(frame_Bottom);
        frame_15->setObjectName(QString::fromUtf8("frame_15"));
        frame_15->setFrameShape(QFrame::StyledPanel);
        frame_15->setFrameShadow(QFrame::Raised);
        horizontalLayout_15 = new QHBoxLayout(frame_15);
        horizontalLayout_15->setObjectName(QString::fromUtf8("horizontalLayout_15"));
        horizontalLayout_15->setContentsMargins(10, 0, 0, 6);
        label_QuickExplain = new QLabel(frame_15);
        label_QuickExplain->setObjectName(QString::fromUtf8("label_QuickExplain"));
        label_QuickExplain->setWordWrap(true);

        horizontalLayout_15->addWidget(label_QuickExplain);


        verticalLayout_6->addWidget(frame_15);

        checkBox_SecondarySensitivity = new QCheckBox(frame_Bottom);
        checkBox_SecondarySensitivity->setObjectName(QString::fromUtf8("checkBox_SecondarySensitivity"));

        verticalLayout_6->addWidget(checkBox_SecondarySensitivity);

        frame_SecondExplain = new QFrame(frame_Bottom);
        frame_SecondExplain->setObjectName(QString::fromUtf8("frame_SecondExplain"));
        frame_SecondExplain->setFrameShape(QFrame::StyledPanel);
        frame_SecondExplain->setFrameShadow(QFrame::Raised);
        horizontalLayout_16 = new QHBoxLayout(frame_SecondExplain);
        horizontalLayout_16->setObjectName(QString::fromUtf8("horizontalLayout_16"));
        horizontalLayout_16->setContentsMargins(10, 0, 0, 0);
        label_SecondExplain = new QLabel(frame_SecondExplain);
        label_SecondExplain->setObjectName(QString::fromUtf8("label_SecondExplain"));
        label_SecondExplain->setWordWrap(true);

        horizontalLayout_16->addWidget(label_SecondExplain);


        verticalLayout_6->addWidget(frame_SecondExplain);


        verticalLayout_15->addWidget(frame_Bottom);

        stackedWidget = new QStackedWidget(scrollAreaWidgetContents);
        stackedWidget->setObjectName(QString::fromUtf8("stackedWidget"));
        stackedWidget->setMaximumSize(QSize(16777215, 105));
        stackedWidget->setStyleSheet(QString::fromUtf8("QSlider::groove:horizontal{height: 6px; border: none; border-radius: 3px; background: rgb(255, 196, 123);}\n"
"QSlider::handle:horizontal{width: 16px; height: 16px; margin: -5px 0px -5px 0px; border-image: url(:/images/DKS/slider.png);}\n"
"QSlider::sub-page:horizontal{background: rgb(255, 143, 31); border-radius: 3px;}"));
        page_SecondClose = new QWidget();
        page_SecondClose->setObjectName(QString::fromUtf8("page_SecondClose"));
        verticalLayout_7 = new QVBoxLayout(page_SecondClose);
        verticalLayout_7->setObjectName(QString::fromUtf8("verticalLayout_7"));
        verticalLayout_7->setContentsMargins(0, 0, 0, 0);
        frame_Top_2 = new QFrame(page_SecondClose);
        frame_Top_2->setObjectName(QString::fromUtf8("frame_Top_2"));
        frame_Top_2->setFrameShape(QFrame::StyledPanel);
        frame_Top_2->setFrameShadow(QFrame::Raised);
        verticalLayout_9 = new QVBoxLayout(frame_Top_2);
        verticalLayout_9->setObjectName(QString::fromUtf8("verticalLayout_9"));
        verticalLayout_9->setContentsMargins(0, 0, 0, 0);
        frame_9 = new QFrame(frame_Top_2);
        frame_9->setObjectName(QString::fromUtf8("frame_9"));
        frame_9->setFrameShape(QFrame::StyledPanel);
        frame_9->setFrameShadow(QFrame::Raised);
        horizontalLayout_7 = new QHBoxLayout(frame_9);
        horizontalLayout_7->setObjectName(QString::fromUtf8("horizontalLayout_7"));
        horizontalLayout_7->setContentsMargins(0, 0, 0, 0);
        label_3 = new QLabel(frame_9);
        label_3->setObjectName(QString::fromUtf8("label_3"));

        horizontalLayout_7->addWidget(label_3);

        horizontalSpacer_3 = new QSpacerItem(115, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);

        horizontalLayout_7->addItem(horizontalSpacer_3);


        verticalLayout_9->addWidget(frame_9);

        frame_10 = new QFrame(frame_Top_2);
        frame_10->setObjectName(QString::fromUtf8("frame_10"));
        frame_10->setFrameShape(QFrame::StyledPanel);
        frame_10->setFrameShadow(QFrame::Raised);
        horizontalLayout_8 = new QHBoxLayout(frame_10);
        horizontalLayout_8->setSpacing(3);
        horizontalLayout_8->setObjectName(QString::fromUtf8("horizontalLayout_8"));
        horizontalLayout_8->setContentsMargins(0, 0, 0, 0);
        frame_SliderNum_2 = new QFrame(frame_10);
        frame_SliderNum_2->setObjectName(QString::fromUtf8("frame_SliderNum_2"));
        frame_SliderNum_2->setMinimumSize(QSize(0, 25));
        frame_SliderNum_2->setFrameShape(QFrame::StyledPanel);
        frame_SliderNum_2->setFrameShadow(QFrame::Raised);
        horizontalLayout_10 = new QHBoxLayout(frame_SliderNum_2);
        horizontalLayout_10->setObjectName(QString::fromUtf8("horizontalLayout_10"));
        horizontalLayout_10->setContentsMargins(10, 0, 0, 0);
        horizontalSlider_PressReleaseJourney = new MySlider(frame_SliderNum_2);
        horizontalSlider_PressReleaseJourney->setObjectName(QString::fromUtf8("horizontalSlider_PressReleaseJourney"));
        horizontalSlider_PressReleaseJourney->setOrientation(Qt::Horizontal);
        horizontalSlider_PressReleaseJourney->setValue(10);

        horizontalLayout_10->addWidget(horizontalSlider_PressReleaseJourney);


        horizontalLayout_8->addWidget(frame_SliderNum_2);

        label_Journey3 = new QLabel(frame_10);
        label_Journey3->setObjectName(QString::fromUtf8("label_Journey3"));
        label_Journey3->setMinimumSize(QSize(50, 0));
        label_Journey3->setMaximumSize(QSize(50, 16777215));
        label_Journey3->setAlignment(Qt::AlignCenter);

        horizontalLayout_8->addWidget(label_Journey3);


        verticalLayout_9->addWidget(frame_10);


        verticalLayout_7->addWidget(frame_Top_2);

        verticalSpacer_2 = new QSpacerItem(20, 0, QSizePolicy::Minimum, QSizePolicy::Expanding);

        verticalLayout_7->addItem(verticalSpacer_2);

        stackedWidget->addWidget(page_SecondClose);
        page_SecondOpen = new QWidget();
        page_SecondOpen->setObjectName(QString::fromUtf8("page_SecondOpen"));
        verticalLayout_10 = new QVBoxLayout(page_SecondOpen);
        verticalLayout_10->setObjectName(QString::fromUtf8("verticalLayout_10"));
        verticalLayout_10->setContentsMargins(0, 0, 0, 0);
        frame_Top_3 = new QFrame(page_SecondOpen);
        frame_Top_3->setObjectName(QString::fromUtf8("frame_Top_3"));
        frame_Top_3->setFrameShape(QFrame::StyledPanel);
        frame_Top_3->setFrameShadow(QFrame::Raised);
        verticalLayout_11 = new QVBoxLayout(frame_Top_3);
        verticalLayout_11->setObjectName(QString::fromUtf8("verticalLayout_11"));
        verticalLayout_11->setContentsMargins(0, 0, 0, 0);
        frame_11 = new QFrame(frame_Top_3);
        frame_11->setObjectName(QString::fromUtf8("frame_11"));
        frame_11->setFrameShape(QFrame::StyledPanel);
        frame_11->setFrameShadow(QFrame::Raised);
        horizontalLayout_11 = new QHBoxLayout(frame_11);
        horizontalLayout_11->setObjectName(QString::fromUtf8("horizontalLayout_11"));
        horizontalLayout_11->setContentsMargins(0, 0, 0, 0);
        label_4 = new QLabel(frame_11);
        label_4->setObjectName(QString::fromUtf8("label_4"));

        horizontalLayout_11->addWidget(label_4);

        horizontalSpacer_4 = new QSpacerItem(115, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);

        horizontalLayout_11->addItem(horizontalSpacer_4);


        verticalLayout_11->addWidget(frame_11);

        frame_12 = new QFrame(frame_Top_3);
        frame_12->setObjectName(QString::fromUtf8("frame_12"));
        frame_12->setFrameShape(QFrame::StyledPanel);
        frame_12->setFrameShadow(QFrame::Raised);
        horizontalLayout_12 = new QHBoxLayout(frame_12);
        horizontalLayout_12->setSpacing(3);
        horizontalLayout_12->setObjectName(QString::fromUtf8("horizontalLayout_12"));
        horizontalLayout_12->setContentsMargins(0, 0, 0, 0);
        frame_SliderNum_3 = new QFrame(frame_12);
        frame_SliderNum_3->setObjectName(QString::fromUtf8("frame_SliderNum_3"));
        frame_SliderNum_3->setMinimumSize(QSize(0, 25));
        frame_SliderNum_3->setFrameShape(QFrame::StyledPanel);
        frame_SliderNum_3->setFrameShadow(QFrame::Raised);
        horizontalLayout_13 = new QHBoxLayout(frame_SliderNum_3);
        horizontalLayout_13->setObjectName(QString::fromUtf8("horizontalLayout_13"));
        horizontalLayout_13->setContentsMargins(10, 0, 0, 0);
        horizontalSlider_PressJourney = new MySlider(frame_SliderNum_3);
        horizontalSlider_PressJourney->setObjectName(QString::fromUtf8("horizontalSlider_PressJourney"));
        horizontalSlider_PressJourney->setOrientation(Qt::Horizontal);
        horizontalSlider_PressJourney->setSingleStep(1);
        horizontalSlider_PressJourney->setValue(10);

        horizontalLayout_13->addWidget(horizontalSlider_PressJourney);


        horizontalLayout_12->addWidget(frame_SliderNum_3);

        label_PressJourneySecond4 = new QLabel(frame_12);
        label_PressJourneySecond4->setObjectName(QString::fromUtf8("label_PressJourneySecond4"));
        label_PressJourneySecond4->setMinimumSize(QSize(50, 0));
        label_PressJourneySecond4->setMaximumSize(QSize(50, 16777215));
        label_PressJourneySecond4->setAlignment(Qt::AlignCenter);

        horizontalLayout_12->addWidget(label_PressJourneySecond4);


        verticalLayout_11->addWidget(frame_12);


        verticalLayout_10->addWidget(frame_Top_3);

        frame_Top_4 = new QFrame(page_SecondOpen);
        frame_Top_4->setObjectName(QString::fromUtf8("frame_Top_4"));
        frame_Top_4->setFrameShape(QFrame::StyledPanel);
        frame_Top_4->setFrameShadow(QFrame::Raised);
        verticalLayout_12 = new QVBoxLayout(frame_Top_4);
        verticalLayout_12->setObjectName(QString::fromUtf8("verticalLayout_12"));
        verticalLayout_12->setContentsMargins(0, 0, 0, 0);
        frame_13 = new QFrame(frame_Top_4);
        frame_13->setObjectName(QString::fromUtf8("frame_13"));
        frame_13->setFrameShape(QFrame::StyledPanel);
        frame_13->setFrameShadow(QFrame::Raised);
        horizontalLayout_14 = new QHBoxLayout(frame_13);
        horizontalLayout_14->setObjectName(QString::fromUtf8("horizontalLayout_14"));
        horizontalLayout_14->setContentsMargins(0, 0, 0, 0);
        label_5 = new QLabel(frame_13);
        label_5->setObjectName(QString::fromUtf8("label_5"));

        horizontalLayout_14->addWidget(label_5);

        horizontalSpacer_5 = new QSpacerItem(115, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);

        horizontalLayout_14->addItem(horizontalSpacer_5);


        verticalLayout_12->addWidget(frame_13);

        frame_14 = new QFrame(frame_Top_4);
        frame_14->setObjectName(QString::fromUtf8("frame_14"));
        frame_14->setFrameShape(QFrame::StyledPanel);
        frame_14->setFrameShadow(QFrame::Raised);
        horizontalLayout_18 = new QHBoxLayout(frame_14);
        horizontalLayout_18->setSpacing(3);
        horizontalLayout_18->setObjectName(QString::fromUtf8("horizontalLayout_18"));
        horizontalLayout_18->setContentsMargins(0, 0, 0, 0);
        frame_SliderNum_4 = new QFrame(frame_14);
        frame_SliderNum_4->setObjectName(QString::fromUtf8("frame_SliderNum_4"));
        frame_SliderNum_4->setMinimumSize(QSize(0, 25));
        frame_SliderNum_4->setFrameShape(QFrame::StyledPanel);
        frame_SliderNum_4->setFrameShadow(QFrame::Raised);
        horizontalLayout_19 = new QHBoxLayout(frame_SliderNum_4);
        horizontalLayout_19->setObjectName(QString::fromUtf8("horizontalLayout_19"));
        horizontalLayout_19->setContentsMargins(10, 0, 0, 0);
        horizontalSlider_ReleaseJourney = new MySlider(frame_SliderNum_4);
        horizontalSlider_ReleaseJourney->setObjectName(QString::fromUtf8("horizontalSlider_ReleaseJourney"));
        horizontalSlider_ReleaseJourney->setOrientation(Qt::Horizontal);
        horizontalSlider_ReleaseJourney->setValue(20);
        horizontalSlider_ReleaseJourney->setSliderPosition(20);
        horizontalSlider_ReleaseJourney->setStyleSheet(QString::fromUtf8(""));

        horizontalLayout_19->addWidget(horizontalSlider_ReleaseJourney);


        horizontalLayout_18->addWidget(frame_SliderNum_4);

        label_ReleaseJourneySecond5 = new QLabel(frame_14);
        label_ReleaseJourneySecond5->setObjectName(QString::fromUtf8("label_ReleaseJourneySecond5"));
        label_ReleaseJourneySecond5->setMinimumSize(QSize(50, 0));
        label_ReleaseJourneySecond5->setMaximumSize(QSize(50, 16777215));
        label_ReleaseJourneySecond5->setAlignment(Qt::AlignCenter);

        horizontalLayout_18->addWidget(label_ReleaseJourneySecond5);


        verticalLayout_12->addWidget(frame_14);


        verticalLayout_10->addWidget(frame_Top_4);

        verticalSpacer_3 = new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);

        verticalLayout_10->addItem(verticalSpacer_3);

        stackedWidget->addWidget(page_SecondOpen);
        page_Other = new QWidget();
        page_Other->setObjectName(QString::fromUtf8("page_Other"));
        verticalLayout_13 = new QVBoxLayout(page_Other);
        verticalLayout_13->setObjectName(QString::fromUtf8("verticalLayout_13"));
        verticalLayout_13->setContentsMargins(0, 0, 0, 0);
        frame_Top = new QFrame(page_Other);
        frame_Top->setObjectName(QString::fromUtf8("frame_Top"));
        frame_Top->setFrameShape(QFrame::StyledPanel);
        frame_Top->setFrameShadow(QFrame::Raised);
        verticalLayout_14 = new QVBoxLayout(frame_Top);
        verticalLayout_14->setObjectName(QString::fromUtf8("verticalLayout_14"));
        verticalLayout_14->setContentsMargins(0, 0, 0, 0);
        frame_2 = new QFrame(frame_Top);
        frame_2->setObjectName(QString::fromUtf8("frame_2"));
        frame_2->setFrameShape(QFrame::StyledPanel);
        frame_2->setFrameShadow(QFrame::Raised);
        horizontalLayout_20 = new QHBoxLayout(frame_2);
        horizontalLayout_20->setObjectName(QString::fromUtf8("horizontalLayout_20"));
        horizontalLayout_20->setContentsMargins(0, 0, 0, 0);
        label = new QLabel(frame_2);
        label->setObjectName(QString::fromUtf8("label"));

        horizontalLayout_20->addWidget(label);

        horizontalSpacer = new QSpacerItem(115, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);

        horizontalLayout_20->addItem(horizontalSpacer);


        verticalLayout_14->addWidget(frame_2);

        frame_7 = new QFrame(frame_Top);
        frame_7->setObjectName(QString::fromUtf8("frame_7"));
        frame_7->setFrameShape(QFrame::StyledPanel);
        frame_7->setFrameShadow(QFrame::Raised);
        horizontalLayout_21 = new QHBoxLayout(frame_7);
        horizontalLayout_21->setSpacing(3);
        horizontalLayout_21->setObjectName(QString::fromUtf8("horizontalLayout_21"));
        horizontalLayout_21->setContentsMargins(0, 0, 0, 0);
        frame_SliderNum = new QFrame(frame_7);
        frame_SliderNum->setObjectName(QString::fromUtf8("frame_SliderNum"));
        frame_SliderNum->setMinimumSize(QSize(0, 40));
        frame_SliderNum->setFrameShape(QFrame::StyledPanel);
        frame_SliderNum->setFrameShadow(QFrame::Raised);
        horizontalLayout_6 = new QHBoxLayout(frame_SliderNum);
        horizontalLayout_6->setObjectName(QString::fromUtf8("horizontalLayout_6"));
        horizontalLayout_6->setContentsMargins(0, 0, 0, 0);

        horizontalLayout_21->addWidget(frame_SliderNum);

        label_AntiShake = new QLabel(frame_7);
        label_AntiShake->setObjectName(QString::fromUtf8("label_AntiShake"));
        label_AntiShake->setMaximumSize(QSize(25, 16777215));
        label_AntiShake->setAlignment(Qt::AlignCenter);

        horizontalLayout_21->addWidget(label_AntiShake);


        verticalLayout_14->addWidget(frame_7);


        verticalLayout_13->addWidget(frame_Top);

        verticalSpacer_4 = new QSpacerItem(20, 0, QSizePolicy::Minimum, QSizePolicy::Expanding);

        verticalLayout_13->addItem(verticalSpacer_4);

        stackedWidget->addWidget(page_Other);

        verticalLayout_15->addWidget(stackedWidget);

        verticalSpacer_15 = new QSpacerItem(20, 0, QSizePolicy::Minimum, QSizePolicy::Expanding);

        verticalLayout_15->addItem(verticalSpacer_15);

        scrollArea->setWidget(scrollAreaWidgetContents);

        verticalLayout->addWidget(scrollArea);


        horizontalLayout_3->addWidget(frame_3);


        horizontalLayout_2->addWidget(frame_AAA);

        frame_BBB = new QFrame(frame_004);
        frame_BBB->setObjectName(QString::fromUtf8("frame_BBB"));
        frame_BBB->setMinimumSize(QSize(285, 0));
        frame_BBB->setMaximumSize(QSize(285, 16777215));
        frame_BBB->setFrameShape(QFrame::StyledPanel);
        frame_BBB->setFrameShadow(QFrame::Raised);
        verticalLayout_2 = new QVBoxLayout(frame_BBB);
        verticalLayout_2->setSpacing(3);
        verticalLayout_2->setObjectName(QString::fromUtf8("verticalLayout_2"));
        verticalLayout_2->setContentsMargins(3, 0, 0, 0);
        pushButton_TriggerApply = new QPushButton(frame_BBB);
        pushButton_TriggerApply->setObjectName(QString::fromUtf8("pushButton_TriggerApply"));
        pushButton_TriggerApply->setMinimumSize(QSize(0, 35));
        QIcon icon;
        icon.addFile(QString::fromUtf8(":/images/deviceLed/LightDownSel.png"), QSize(), QIcon::Normal, QIcon::Off);
        pushButton_TriggerApply->setIcon(icon);
        pushButton_TriggerApply->setIconSize(QSize(20, 20));

        verticalLayout_2->addWidget(pushButton_TriggerApply);

        verticalSpacer_5 = new QSpacerItem(20, 158, QSizePolicy::Minimum, QSizePolicy::Expanding);

        verticalLayout_2->addItem(verticalSpacer_5);

        frame_Center = new QFrame(frame_BBB);
        frame_Center->setObjectName(QString::fromUtf8("frame_Center"));
        frame_Center->setFrameShape(QFrame::StyledPanel);
        frame_Center->setFrameShadow(QFrame::Raised);
        verticalLayout_5 = new QVBoxLayout(frame_Center);
        verticalLayout_5->setObjectName(QString::fromUtf8("verticalLayout_5"));
        verticalLayout_5->setContentsMargins(0, 0, 0, 0);
        frame_6 = new QFrame(frame_Center);
        frame_6->setObjectName(QString::fromUtf8("frame_6"));
        frame_6->setFrameShape(QFrame::StyledPanel);
        frame_6->setFrameShadow(QFrame::Raised);
        horizontalLayout_22 = new QHBoxLayout(frame_6);
        horizontalLayout_22->setObjectName(QString::fromUtf8("horizontalLayout_22"));
        horizontalLayout_22->setContentsMargins(0, 0, 0, 0);
        label_2 = new QLabel(frame_6);
        label_2->setObjectName(QString::fromUtf8("label_2"));

        horizontalLayout_22->addWidget(label_2);

        horizontalSpacer_2 = new QSpacerItem(134, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);

        horizontalLayout_22->addItem(horizontalSpacer_2);


        verticalLayout_5->addWidget(frame_6);

        frame_5 = new QFrame(frame_Center);
        frame_5->setObjectName(QString::fromUtf8("frame_5"));
        frame_5->setFrameShape(QFrame::StyledPanel);
        frame_5->setFrameShadow(QFrame::Raised);
        horizontalLayout_23 = new QHBoxLayout(frame_5);
        horizontalLayout_23->setSpacing(3);
        horizontalLayout_23->setObjectName(QString::fromUtf8("horizontalLayout_23"));
        horizontalLayout_23->setContentsMargins(0, 0, 0, 0);
        frame_SliderRateNum = new QFrame(frame_5);
        frame_SliderRateNum->setObjectName(QString::fromUtf8("frame_SliderRateNum"));
        frame_SliderRateNum->setMinimumSize(QSize(0, 35));
        frame_SliderRateNum->setFrameShape(QFrame::StyledPanel);
        frame_SliderRateNum->setFrameShadow(QFrame::Raised);
        horizontalLayout_9 = new QHBoxLayout(frame_SliderRateNum);
        horizontalLayout_9->setObjectName(QString::fromUtf8("horizontalLayout_9"));
        horizontalLayout_9->setContentsMargins(0, 0, 0, 0);

        horizontalLayout_23->addWidget(frame_SliderRateNum);

        label_Rate = new QLabel(frame_5);
        label_Rate->setObjectName(QString::fromUtf8("label_Rate"));
        label_Rate->setMaximumSize(QSize(25, 16777215));
        label_Rate->setAlignment(Qt::AlignCenter);

        horizontalLayout_23->addWidget(label_Rate);


        verticalLayout_5->addWidget(frame_5);


        verticalLayout_2->addWidget(frame_Center);

        frame_RightBottom = new QFrame(frame_BBB);
        frame_RightBottom->setObjectName(QString::fromUtf8("frame_RightBottom"));
        frame_RightBottom->setFrameShape(QFrame::NoFrame);
        frame_RightBottom->setLineWidth(0);
        verticalLayout_17 = new QVBoxLayout(frame_RightBottom);
        verticalLayout_17->setSpacing(1);
        verticalLayout_17->setObjectName(QString::fromUtf8("verticalLayout_17"));
        verticalLayout_17->setContentsMargins(0, 0, 0, 0);
        frame_4 = new QFrame(frame_RightBottom);
        frame_4->setObjectName(QString::fromUtf8("frame_4"));
        frame_4->setFrameShape(QFrame::StyledPanel);
        frame_4->setFrameShadow(QFrame::Raised);
        horizontalLayout_24 = new QHBoxLayout(frame_4);
        horizontalLayout_24->setObjectName(QString::fromUtf8("horizontalLayout_24"));
        horizontalLayout_24->setContentsMargins(2, 0, 0, 0);
        checkBox_CalibrationMode = new QCheckBox(frame_4);
        checkBox_CalibrationMode->setObjectName(QString::fromUtf8("checkBox_CalibrationMode"));

        horizontalLayout_24->addWidget(checkBox_CalibrationMode);

        toolButton_Explain = new QToolButton(frame_4);
        toolButton_Explain->setObjectName(QString::fromUtf8("toolButton_Explain"));
        toolButton_Explain->setMinimumSize(QSize(16, 16));
        toolButton_Explain->setMaximumSize(QSize(16, 16));
        toolButton_Explain->setStyleSheet(QString::fromUtf8("border-image: url(:/images/publicIco/question.png);"));

        horizontalLayout_24->addWidget(toolButton_Explain);


        verticalLayout_17->addWidget(frame_4);

        pushButton_KeyCalibration = new QPushButton(frame_RightBottom);
        pushButton_KeyCalibration->setObjectName(QString::fromUtf8("pushButton_KeyCalibration"));
        pushButton_KeyCalibration->setMinimumSize(QSize(0, 35));

        verticalLayout_17->addWidget(pushButton_KeyCalibration);


        verticalLayout_2->addWidget(frame_RightBottom);

        frame_RightBottom_2 = new QFrame(frame_BBB);
        frame_RightBottom_2->setObjectName(QString::fromUtf8("frame_RightBottom_2"));
        frame_RightBottom_2->setFrameShape(QFrame::NoFrame);
        frame_RightBottom_2->setLineWidth(0);
        verticalLayout_18 = new QVBoxLayout(frame_RightBottom_2);
        verticalLayout_18->setSpacing(1);
        verticalLayout_18->setObjectName(QString::fromUtf8("verticalLayout_18"));
        verticalLayout_18->setContentsMargins(0, 0, 0, 0);
        frame_19 = new QFrame(frame_RightBottom_2);
        frame_19->setObjectName(QString::fromUtf8("frame_19"));
        frame_19->setFrameShape(QFrame::StyledPanel);
        frame_19->setFrameShadow(QFrame::Raised);
        horizontalLayout_25 = new QHBoxLayout(frame_19);
        horizontalLayout_25->setObjectName(QString::fromUtf8("horizontalLayout_25"));
        horizontalLayout_25->setContentsMargins(2, 0, 0, 0);
        label_6 = new QLabel(frame_19);
        label_6->setObjectName(QString::fromUtf8("label_6"));

        horizontalLayout_25->addWidget(label_6);

        toolButton_Explain_2 = new QToolButton(frame_19);
        toolButton_Explain_2->setObjectName(QString::fromUtf8("toolButton_Explain_2"));
        toolButton_Explain_2->setMinimumSize(QSize(16, 16));
        toolButton_Explain_2->setMaximumSize(QSize(16, 16));
        toolButton_Explain_2->setStyleSheet(QString::fromUtf8("border-image: url(:/images/publicIco/question.png);"));

        horizontalLayout_25->addWidget(toolButton_Explain_2);


        verticalLayout_18->addWidget(frame_19);

        pushButton_KeyCalibration_AllKeys = new QPushButton(frame_RightBottom_2);
        pushButton_KeyCalibration_AllKeys->setObjectName(QString::fromUtf8("pushButton_KeyCalibration_AllKeys"));
        pushButton_KeyCalibration_AllKeys->setMinimumSize(QSize(0, 35));

        verticalLayout_18->addWidget(pushButton_KeyCalibration_AllKeys);


        verticalLayout_2->addWidget(frame_RightBottom_2);


        horizontalLayout_2->addWidget(frame_BBB);

        frame_CCC = new QFrame(frame_004);
        frame_CCC->setObjectName(QString::fromUtf8("frame_CCC"));
        frame_CCC->setFrameShape(QFrame::StyledPanel);
        frame_CCC->setFrameShadow(QFrame::Raised);
        verticalLayout_16 = new QVBoxLayout(frame_CCC);
        verticalLayout_16->setSpacing(5);
        verticalLayout_16->setObjectName(QString::fromUtf8("verticalLayout_16"));
        verticalLayout_16->setContentsMargins(3, 0, 0, 0);
        frame_16 = new QFrame(frame_CCC);
        frame_16->setObjectName(QString::fromUtf8("frame_16"));
        frame_16->setFrameShape(QFrame::StyledPanel);
        frame_16->setFrameShadow(QFrame::Raised);
        horizontalLayout_26 = new QHBoxLayout(frame_16);
        horizontalLayout_26->setObjectName(QString::fromUtf8("horizontalLayout_26"));
        horizontalLayout_26->setContentsMargins(3, 3, 3, 3);
        horizontalSpacer_6 = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);

        horizontalLayout_26->addItem(horizontalSpacer_6);

        toolButton_LeftIco = new QToolButton(frame_16);
        toolButton_LeftIco->setObjectName(QString::fromUtf8("toolButton_LeftIco"));
        toolButton_LeftIco->setMinimumSize(QSize(35, 25));
        QIcon icon1;
        icon1.addFile(QString::fromUtf8(":/images/DKS/Down02Sel.png"), QSize(), QIcon::Normal, QIcon::Off);
        toolButton_LeftIco->setIcon(icon1);

        horizontalLayout_26->addWidget(toolButton_LeftIco);

        horizontalSpacer_7 = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);

        horizontalLayout_26->addItem(horizontalSpacer_7);

        toolButton_RightIco = new QToolButton(frame_16);
        toolButton_RightIco->setObjectName(QString::fromUtf8("toolButton_RightIco"));
        toolButton_RightIco->setMinimumSize(QSize(35, 25));
        QIcon icon2;
        icon2.addFile(QString::fromUtf8(":/images/DKS/Up02Sel.png"), QSize(), QIcon::Normal, QIcon::Off);
        toolButton_RightIco->setIcon(icon2);

        horizontalLayout_26->addWidget(toolButton_RightIco);

        horizontalSpacer_8 = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);

        horizontalLayout_26->addItem(horizontalSpacer_8);


        verticalLayout_16->addWidget(frame_16);

        checkBox_IntensityTracking = new QCheckBox(frame_CCC);
        checkBox_IntensityTracking->setObjectName(QString::fromUtf8("checkBox_IntensityTracking"));

        verticalLayout_16->addWidget(checkBox_IntensityTracking);

        pushButton_ResetSensitivity = new QPushButton(frame_CCC);
        pushButton_ResetSensitivity->setObjectName(QString::fromUtf8("pushButton_ResetSensitivity"));
        pushButton_ResetSensitivity->setMinimumSize(QSize(0, 35));
        QIcon icon3;
        icon3.addFile(QString::fromUtf8(":/images/Reset.png"), QSize(), QIcon::Normal, QIcon::Off);
        pushButton_ResetSensitivity->setIcon(icon3);
        pushButton_ResetSensitivity->setIconSize(QSize(20, 20));

        verticalLayout_16->addWidget(pushButton_ResetSensitivity);

        verticalSpacer_6 = new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);

        verticalLayout_16->addItem(verticalSpacer_6);


        horizontalLayout_2->addWidget(frame_CCC);

        horizontalSpacer_9 = new QSpacerItem(353, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);

        horizontalLayout_2->addItem(horizontalSpacer_9);


        horizontalLayout->addWidget(frame_004);


        retranslateUi(DTriggerSettingPage);

        stackedWidget->setCurrentIndex(0);


        QMetaObject::connectSlotsByName(DTriggerSettingPage);
    } // setupUi

    void retranslateUi(QWidget *DTriggerSettingPage)
    {
        DTriggerSettingPage->setWindowTitle(QCoreApplication::translate("DTriggerSettingPage", "DTriggerSettingPage", nullptr));
        toolButton_MagneticKeyExplain->setText(QString());
        checkBox_QuickTrigger->setText(QCoreApplication::translate("DTriggerSettingPage", "Quick trigger", nullptr));
        toolButton_QuickTriggerExplain->setText(QString());
        label_QuickExplain->setText(QCoreApplication::translate("DTriggerSettingPage", "Customize and adjust your trigger stroke and reset stroke based on your intention to press or release the button.", nullptr));
        checkBox_SecondarySensitivity->setText(QCoreApplication::translate("DTriggerSettingPage", "Secondary sensitivity", nullptr));
        label_SecondExplain->setText(QCoreApplication::translate("DTriggerSettingPage", "You can separately set the stroke values for quick trigger pressing (triggering) and releasing (resetting).", nullptr));
        label_3->setText(QCoreApplication::translate("DTriggerSettingPage", "Press/Release", nullptr));
        label_Journey3->setText(QCoreApplication::translate("DTriggerSettingPage", "0.1mm", nullptr));
        label_4->setText(QCoreApplication::translate("DTriggerSettingPage", "Press", nullptr));
        label_PressJourneySecond4->setText(QCoreApplication::translate("DTriggerSettingPage", "0.1mm", nullptr));
        label_5->setText(QCoreApplication::translate("DTriggerSettingPage", "Release", nullptr));
        label_ReleaseJourneySecond5->setText(QCoreApplication::translate("DTriggerSettingPage", "0.1mm", nullptr));
        label->setText(QCoreApplication::translate("DTriggerSettingPage", "Key anti shake", nullptr));
        label_AntiShake->setText(QCoreApplication::translate("DTriggerSettingPage", "0", nullptr));
        pushButton_TriggerApply->setText(QCoreApplication::translate("DTriggerSettingPage", "Apply", nullptr));
        label_2->setText(QCoreApplication::translate("DTriggerSettingPage", "Rate return", nullptr));
        label_Rate->setText(QCoreApplication::translate("DTriggerSettingPage", "1K", nullptr));
        checkBox_CalibrationMode->setText(QCoreApplication::translate("DTriggerSettingPage", "Into calibration mode", nullptr));
        toolButton_Explain->setText(QString());
        pushButton_KeyCalibration->setText(QCoreApplication::translate("DTriggerSettingPage", "Start calibration", nullptr));
        label_6->setText(QCoreApplication::translate("DTriggerSettingPage", "All keys calibration", nullptr));
        toolButton_Explain_2->setText(QString());
        pushButton_KeyCalibration_AllKeys->setText(QCoreApplication::translate("DTriggerSettingPage", "Start calibration", nullptr));
        toolButton_LeftIco->setText(QString());
        toolButton_RightIco->setText(QString());
        checkBox_IntensityTracking->setText(QCoreApplication::translate("DTriggerSettingPage", "Intensity tracking", nullptr));
        pushButton_ResetSensitivity->setText(QCoreApplication::translate("DTriggerSettingPage", "Reset sensitivity", nullptr));
    } // retranslateUi

};

namespace Ui {
    class DTriggerSettingPage: public Ui_DTriggerSettingPage {};
} // namespace Ui

QT_END_NAMESPACE

#endif // UI_DTRIGGERSETTINGPAGE_H
