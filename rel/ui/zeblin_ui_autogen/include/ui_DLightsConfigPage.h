/********************************************************************************
** Form generated from reading UI file 'DLightsConfigPage.ui'
**
** Created by: Qt User Interface Compiler version 5.15.8
**
** WARNING! All changes made in this file will be lost when recompiling UI file!
********************************************************************************/

#ifndef UI_DLIGHTSCONFIGPAGE_H
#define UI_DLIGHTSCONFIGPAGE_H

#include <QtCore/QVariant>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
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

QT_BEGIN_NAMESPACE

class Ui_DLightsConfigPage
{
public:
    QVBoxLayout *verticalLayout;
    QFrame *frame_Bg02;
    QVBoxLayout *verticalLayout_2;
    QFrame *frame_Top;
    QHBoxLayout *horizontalLayout_2;
    QFrame *frame_2;
    QHBoxLayout *horizontalLayout_3;
    QLabel *label;
    QFrame *frame_3;
    QHBoxLayout *horizontalLayout_7;
    QStackedWidget *stackedWidget;
    QWidget *page_KeyboardLightMode;
    QHBoxLayout *horizontalLayout_20;
    QToolButton *toolButton_Static;
    QToolButton *toolButton_Neon;
    QToolButton *toolButton_Breath;
    QToolButton *toolButton_Wave;
    QToolButton *toolButton_Twinkle;
    QToolButton *toolButton_Snack;
    QToolButton *toolButton_Radar;
    QToolButton *toolButton_AutoRipple;
    QToolButton *toolButton_Striation;
    QToolButton *toolButton_Aurora;
    QToolButton *toolButton_Ripple;
    QToolButton *toolButton_Reactive;
    QToolButton *toolButton_Cross;
    QToolButton *toolButton_MouseDPI;
    QToolButton *toolButton_Fireworks;
    QToolButton *toolButton_SpeedRespond;
    QToolButton *toolButton_MusicalRhythm;
    QToolButton *toolButton_CustomLed;
    QSpacerItem *horizontalSpacer;
    QWidget *page_SideLightMode;
    QHBoxLayout *horizontalLayout_21;
    QToolButton *toolButton_SideStatic;
    QToolButton *toolButton_SideNeon;
    QToolButton *toolButton_SideBreath;
    QToolButton *toolButton_SideWave;
    QToolButton *toolButton_SideCollision;
    QToolButton *toolButton_SideClose;
    QSpacerItem *horizontalSpacer_2;
    QSpacerItem *horizontalSpacer_3;
    QFrame *frame_Bottom;
    QHBoxLayout *horizontalLayout_13;
    QFrame *frame_A;
    QVBoxLayout *verticalLayout_9;
    QFrame *frame_Brightness;
    QHBoxLayout *horizontalLayout_23;
    QLabel *label_24;
    QFrame *frame_SliderBrightness;
    QHBoxLayout *horizontalLayout_19;
    QFrame *frame_Speed;
    QHBoxLayout *horizontalLayout_25;
    QLabel *label_25;
    QFrame *frame_SliderSpeed;
    QHBoxLayout *horizontalLayout_18;
    QFrame *frame_DirectionMain;
    QHBoxLayout *horizontalLayout_24;
    QLabel *label_26;
    QFrame *frame_8888;
    QHBoxLayout *horizontalLayout_12;
    QPushButton *pushButton_Left;
    QPushButton *pushButton_Right;
    QPushButton *pushButton_Up;
    QPushButton *pushButton_Down;
    QPushButton *pushButton_Gather;
    QPushButton *pushButton_Dispersion;
    QPushButton *pushButton_CW;
    QPushButton *pushButton_UnCW;
    QSpacerItem *verticalSpacer_4;
    QFrame *frame_B;
    QVBoxLayout *verticalLayout_3;
    QToolButton *toolButton_LightSelectTypeChanged;
    QSpacerItem *verticalSpacer_5;
    QFrame *frame_C;
    QVBoxLayout *verticalLayout_6;
    QFrame *frame_7;
    QHBoxLayout *horizontalLayout_4;
    QLabel *label_LightMode;
    QFrame *frame_6;
    QHBoxLayout *horizontalLayout;
    QFrame *frame_23;
    QVBoxLayout *verticalLayout_10;
    QFrame *frame;
    QHBoxLayout *horizontalLayout_14;
    QCheckBox *checkBox_FullColorMode;
    QPushButton *pushButton;
    QFrame *frame_4;
    QHBoxLayout *horizontalLayout_15;
    QLabel *label_2;
    QFrame *frame_24;
    QVBoxLayout *verticalLayout_11;
    QFrame *frame_5;
    QHBoxLayout *horizontalLayout_16;
    QPushButton *pushButton_TopColor;
    QLabel *label_3;
    QFrame *frame_25;
    QVBoxLayout *verticalLayout_12;
    QFrame *frame_13;
    QHBoxLayout *horizontalLayout_17;
    QPushButton *pushButton_BottomColor;
    QLabel *label_4;
    QFrame *frame_8;
    QHBoxLayout *horizontalLayout_5;
    QFrame *frame_Color;
    QHBoxLayout *horizontalLayout_22;
    QFrame *frame_10;
    QVBoxLayout *verticalLayout_4;
    QGridLayout *gridLayout_2;
    QLabel *label_Color01;
    QLabel *label_Color02;
    QLabel *label_Color03;
    QLabel *label_Color04;
    QLabel *label_Color05;
    QLabel *label_Color06;
    QLabel *label_Color07;
    QLabel *label_Color08;
    QLabel *label_Color09;
    QLabel *label_Color10;
    QLabel *label_Color11;
    QLabel *label_Color12;
    QLabel *label_Color13;
    QLabel *label_Color14;
    QLabel *label_Color15;
    QLabel *label_Color16;
    QLabel *label_Color17;
    QLabel *label_Color18;
    QLabel *label_Color19;
    QLabel *label_Color20;
    QFrame *frame_11;
    QVBoxLayout *verticalLayout_5;
    QFrame *frame_12;
    QHBoxLayout *horizontalLayout_6;
    QLabel *label_ColorShow;
    QGridLayout *gridLayout_3;
    QLabel *label_R;
    QLineEdit *lineEdit_R;
    QLabel *label_G;
    QLineEdit *lineEdit_G;
    QLabel *label_B;
    QLineEdit *lineEdit_B;
    QSpacerItem *verticalSpacer_6;
    QFrame *frame_D;
    QVBoxLayout *verticalLayout_7;
    QFrame *frame_14;
    QHBoxLayout *horizontalLayout_8;
    QLabel *label_23;
    QFrame *frame_CustomLight;
    QVBoxLayout *verticalLayout_40;
    QWidget *widget_4;
    QVBoxLayout *verticalLayout_38;
    QScrollArea *scrollArea_3;
    QWidget *scrollAreaWidgetContents_3;
    QVBoxLayout *verticalLayout_39;
    QSpacerItem *verticalSpacer_7;
    QSpacerItem *horizontalSpacer_8;

    void setupUi(QWidget *DLightsConfigPage)
    {
        if (DLightsConfigPage->objectName().isEmpty())
            DLightsConfigPage->setObjectName(QString::fromUtf8("DLightsConfigPage"));
        DLightsConfigPage->resize(1098, 272);
        DLightsConfigPage->setMinimumSize(QSize(0, 0));
        verticalLayout = new QVBoxLayout(DLightsConfigPage);
        verticalLayout->setSpacing(0);
        verticalLayout->setObjectName(QString::fromUtf8("verticalLayout"));
        verticalLayout->setContentsMargins(0, 0, 0, 0);
        frame_Bg02 = new QFrame(DLightsConfigPage);
        frame_Bg02->setObjectName(QString::fromUtf8("frame_Bg02"));
        frame_Bg02->setFrameShape(QFrame::StyledPanel);
        frame_Bg02->setFrameShadow(QFrame::Raised);
        frame_Bg02->setMinimumSize(QSize(0, 250));
        frame_Bg02->setStyleSheet(QString::fromUtf8("QFrame{border: none;}\n"
"QLabel#label, QLabel#label_23, QLabel#label_24, QLabel#label_25, QLabel#label_26{color: rgb(158, 158, 158); font: 75 12pt \"\345\276\256\350\275\257\351\233\205\351\273\221\";}\n"
"QLabel#label_2, QLabel#label_3, QLabel#label_4, QLabel#label_R, QLabel#label_G, QLabel#label_B, QCheckBox{color: rgb(158, 158, 158); font: 75 8pt \"\345\276\256\350\275\257\351\233\205\351\273\221\";}\n"
"QCheckBox::indicator{width: 13px; height: 13px;}\n"
"QCheckBox::indicator:unchecked{image: url(:/images/publicIco/checkBoxDef.png);}\n"
"QCheckBox::indicator:checked{image: url(:/images/publicIco/checkBoxSel.png);}\n"
"QFrame#frame_3{border: 3px solid rgb(46, 47, 80); border-radius: 8px;}\n"
"QLineEdit{color: rgb(175, 175, 175); font: 75 8pt \"\345\276\256\350\275\257\351\233\205\351\273\221\"; background-color: rgb(26, 27, 49); border: 1px solid rgb(46, 47, 80); border-radius: 4px;}\n"
"QLineEdit:hover, QLineEdit:pressed{border: 1px solid rgb(255, 143, 31);}"));
        verticalLayout_2 = new QVBoxLayout(frame_Bg02);
        verticalLayout_2->setSpacing(0);
        verticalLayout_2->setObjectName(QString::fromUtf8("verticalLayout_2"));
        verticalLayout_2->setContentsMargins(-1, 0, -1, 0);
        frame_Top = new QFrame(frame_Bg02);
        frame_Top->setObjectName(QString::fromUtf8("frame_Top"));
        frame_Top->setFrameShape(QFrame::StyledPanel);
        frame_Top->setFrameShadow(QFrame::Raised);
        frame_Top->setMaximumSize(QSize(16777215, 50));
        horizontalLayout_2 = new QHBoxLayout(frame_Top);
        horizontalLayout_2->setSpacing(6);
        horizontalLayout_2->setObjectName(QString::fromUtf8("horizontalLayout_2"));
        horizontalLayout_2->setContentsMargins(0, -1, -1, -1);
        frame_2 = new QFrame(frame_Top);
        frame_2->setObjectName(QString::fromUtf8("frame_2"));
        frame_2->setFrameShape(QFrame::StyledPanel);
        frame_2->setFrameShadow(QFrame::Raised);
        frame_2->setMinimumSize(QSize(110, 0));
        frame_2->setMaximumSize(QSize(110, 16777215));
        horizontalLayout_3 = new QHBoxLayout(frame_2);
        horizontalLayout_3->setSpacing(6);
        horizontalLayout_3->setObjectName(QString::fromUtf8("horizontalLayout_3"));
        horizontalLayout_3->setContentsMargins(0, 0, 0, 0);
        label = new QLabel(frame_2);
        label->setObjectName(QString::fromUtf8("label"));
        label->setAlignment(Qt::AlignLeading|Qt::AlignLeft|Qt::AlignVCenter);

        horizontalLayout_3->addWidget(label);


        horizontalLayout_2->addWidget(frame_2);

        frame_3 = new QFrame(frame_Top);
        frame_3->setObjectName(QString::fromUtf8("frame_3"));
        frame_3->setFrameShape(QFrame::StyledPanel);
        frame_3->setFrameShadow(QFrame::Raised);
        frame_3->setMinimumSize(QSize(0, 32));
        frame_3->setStyleSheet(QString::fromUtf8(""));
        horizontalLayout_7 = new QHBoxLayout(frame_3);
        horizontalLayout_7->setSpacing(28);
        horizontalLayout_7->setObjectName(QString::fromUtf8("horizontalLayout_7"));
        horizontalLayout_7->setContentsMargins(12, 0, -1, 0);
        stackedWidget = new QStackedWidget(frame_3);
        stackedWidget->setObjectName(QString::fromUtf8("stackedWidget"));
        page_KeyboardLightMode = new QWidget();
        page_KeyboardLightMode->setObjectName(QString::fromUtf8("page_KeyboardLightMode"));
        horizontalLayout_20 = new QHBoxLayout(page_KeyboardLightMode);
        horizontalLayout_20->setSpacing(28);
        horizontalLayout_20->setObjectName(QString::fromUtf8("horizontalLayout_20"));
        horizontalLayout_20->setContentsMargins(0, 0, 0, 0);
        toolButton_Static = new QToolButton(page_KeyboardLightMode);
        toolButton_Static->setObjectName(QString::fromUtf8("toolButton_Static"));
        toolButton_Static->setMinimumSize(QSize(20, 20));
        toolButton_Static->setMaximumSize(QSize(20, 20));
        toolButton_Static->setStyleSheet(QString::fromUtf8("QToolButton{border-image: url(:/images/deviceLed/keyboard/StaticDef.png);}\n"
"QToolButton:unchecked{border-image: url(:/images/deviceLed/keyboard/StaticDef.png);}\n"
"QToolButton:hover{border-image: url(:/images/deviceLed/keyboard/StaticSel.png);}\n"
"QToolButton:pressed{border-image: url(:/images/deviceLed/keyboard/StaticSel.png);}\n"
"QToolButton:checked{border-image: url(:/images/deviceLed/keyboard/StaticSel.png);}"));
        toolButton_Static->setText(QString::fromUtf8(""));
        toolButton_Static->setCheckable(true);
        toolButton_Static->setChecked(true);

        horizontalLayout_20->addWidget(toolButton_Static);

        toolButton_Neon = new QToolButton(page_KeyboardLightMode);
        toolButton_Neon->setObjectName(QString::fromUtf8("toolButton_Neon"));
        toolButton_Neon->setMinimumSize(QSize(20, 20));
        toolButton_Neon->setMaximumSize(QSize(20, 20));
        toolButton_Neon->setStyleSheet(QString::fromUtf8("QToolButton{border-image: url(:/images/deviceLed/keyboard/NeonDef.png);}\n"
"QToolButton:unchecked{border-image: url(:/images/deviceLed/keyboard/NeonDef.png);}\n"
"QToolButton:hover{border-image: url(:/images/deviceLed/keyboard/NeonSel.png);}\n"
"QToolButton:pressed{border-image: url(:/images/deviceLed/keyboard/NeonSel.png);}\n"
"QToolButton:checked{border-image: url(:/images/deviceLed/keyboard/NeonSel.png);}"));
        toolButton_Neon->setText(QString::fromUtf8(""));
        toolButton_Neon->setCheckable(true);
        toolButton_Neon->setChecked(false);

        horizontalLayout_20->addWidget(toolButton_Neon);

        toolButton_Breath = new QToolButton(page_KeyboardLightMode);
        toolButton_Breath->setObjectName(QString::fromUtf8("toolButton_Breath"));
        toolButton_Breath->setMinimumSize(QSize(20, 20));
        toolButton_Breath->setMaximumSize(QSize(20, 20));
        toolButton_Breath->setStyleSheet(QString::fromUtf8("QToolButton{border-image: url(:/images/deviceLed/keyboard/BreathDef.png);}\n"
"QToolButton:unchecked{border-image: url(:/images/deviceLed/keyboard/BreathDef.png);}\n"
"QToolButton:hover{border-image: url(:/images/deviceLed/keyboard/BreathSel.png);}\n"
"QToolButton:pressed{border-image: url(:/images/deviceLed/keyboard/BreathSel.png);}\n"
"QToolButton:checked{border-image: url(:/images/deviceLed/keyboard/BreathSel.png);}"));
        toolButton_Breath->setText(QString::fromUtf8(""));
        toolButton_Breath->setCheckable(true);
        toolButton_Breath->setChecked(false);

        horizontalLayout_20->addWidget(toolButton_Breath);

        toolButton_Wave = new QToolButton(page_KeyboardLightMode);
        toolButton_Wave->setObjectName(QString::fromUtf8("toolButton_Wave"));
        toolButton_Wave->setMinimumSize(QSize(20, 20));
        toolButton_Wave->setMaximumSize(QSize(20, 20));
        toolButton_Wave->setStyleSheet(QString::fromUtf8("QToolButton{border-image: url(:/images/deviceLed/keyboard/WaveDef.png);}\n"
"QToolButton:unchecked{border-image: url(:/images/deviceLed/keyboard/WaveDef.png);}\n"
"QToolButton:hover{border-image: url(:/images/deviceLed/keyboard/WaveSel.png);}\n"
"QToolButton:pressed{border-image: url(:/images/deviceLed/keyboard/WaveSel.png);}\n"
"QToolButton:checked{border-image: url(:/images/deviceLed/keyboard/WaveSel.png);}"));
        toolButton_Wave->setText(QString::fromUtf8(""));
        toolButton_Wave->setCheckable(true);
        toolButton_Wave->setChecked(false);

        horizontalLayout_20->addWidget(toolButton_Wave);

        toolButton_Twinkle = new QToolButton(page_KeyboardLightMode);
        toolButton_Twinkle->setObjectName(QString::fromUtf8("toolButton_Twinkle"));
        toolButton_Twinkle->setMinimumSize(QSize(20, 20));
        toolButton_Twinkle->setMaximumSize(QSize(20, 20));
        toolButton_Twinkle->setStyleSheet(QString::fromUtf8("QToolButton{border-image: url(:/images/deviceLed/keyboard/TwinkleDef.png);}\n"
"QToolButton:unchecked{border-image: url(:/images/deviceLed/keyboard/TwinkleDef.png);}\n"
"QToolButton:hover{border-image: url(:/images/deviceLed/keyboard/TwinkleSel.png);}\n"
"QToolButton:pressed{border-image: url(:/images/deviceLed/keyboard/TwinkleSel.png);}\n"
"QToolButton:checked{border-image: url(:/images/deviceLed/keyboard/TwinkleSel.png);}"));
        toolButton_Twinkle->setText(QString::fromUtf8(""));
        toolButton_Twinkle->setCheckable(true);
        toolButton_Twinkle->setChecked(false);

        horizontalLayout_20->addWidget(toolButton_Twinkle);

        toolButton_Snack = new QToolButton(page_KeyboardLightMode);
        toolButton_Snack->setObjectName(QString::fromUtf8("toolButton_Snack"));
        toolButton_Snack->setMinimumSize(QSize(20, 20));
        toolButton_Snack->setMaximumSize(QSize(20, 20));
        toolButton_Snack->setStyleSheet(QString::fromUtf8("QToolButton{border-image: url(:/images/deviceLed/keyboard/SnackDef.png);}\n"
"QToolButton:unchecked{border-image: url(:/images/deviceLed/keyboard/SnackDef.png);}\n"
"QToolButton:hover{border-image: url(:/images/deviceLed/keyboard/SnackSel.png);}\n"
"QToolButton:pressed{border-image: url(:/images/deviceLed/keyboard/SnackSel.png);}\n"
"QToolButton:checked{border-image: url(:/images/deviceLed/keyboard/SnackSel.png);}"));
        toolButton_Snack->setText(QString::fromUtf8(""));
        toolButton_Snack->setCheckable(true);
        toolButton_Snack->setChecked(false);

        horizontalLayout_20->addWidget(toolButton_Snack);

        toolButton_Radar = new QToolButton(page_KeyboardLightMode);
        toolButton_Radar->setObjectName(QString::fromUtf8("toolButton_Radar"));
        toolButton_Radar->setMinimumSize(QSize(20, 20));
        toolButton_Radar->setMaximumSize(QSize(20, 20));
        toolButton_Radar->setStyleSheet(QString::fromUtf8("QToolButton{border-image: url(:/images/deviceLed/keyboard/RadarDef.png);}\n"
"QToolButton:unchecked{border-image: url(:/images/deviceLed/keyboard/RadarDef.png);}\n"
"QToolButton:hover{border-image: url(:/images/deviceLed/keyboard/RadarSel.png);}\n"
"QToolButton:pressed{border-image: url(:/images/deviceLed/keyboard/RadarSel.png);}\n"
"QToolButton:checked{border-image: url(:/images/deviceLed/keyboard/RadarSel.png);}"));
        toolButton_Radar->setText(QString::fromUtf8(""));
        toolButton_Radar->setCheckable(true);
        toolButton_Radar->setChecked(false);

        horizontalLayout_20->addWidget(toolButton_Radar);

        toolButton_AutoRipple = new QToolButton(page_KeyboardLightMode);
        toolButton_AutoRipple->setObjectName(QString::fromUtf8("toolButton_AutoRipple"));
        toolButton_AutoRipple->setMinimumSize(QSize(20, 20));
        toolButton_AutoRipple->setMaximumSize(QSize(20, 20));
        toolButton_AutoRipple->setStyleSheet(QString::fromUtf8("QToolButton{border-image: url(:/images/deviceLed/keyboard/AutoRippleDef.png);}\n"
"QToolButton:unchecked{border-image: url(:/images/deviceLed/keyboard/AutoRippleDef.png);}\n"
"QToolButton:hover{border-image: url(:/images/deviceLed/keyboard/AutoRippleSel.png);}\n"
"QToolButton:pressed{border-image: url(:/images/deviceLed/keyboard/AutoRippleSel.png);}\n"
"QToolButton:checked{border-image: url(:/images/deviceLed/keyboard/AutoRippleSel.png);}"));
        toolButton_AutoRipple->setText(QString::fromUtf8(""));
        toolButton_AutoRipple->setCheckable(true);
        toolButton_AutoRipple->setChecked(false);

        horizontalLayout_20->addWidget(toolButton_AutoRipple);

        toolButton_Striation = new QToolButton(page_KeyboardLightMode);
        toolButton_Striation->setObjectName(QString::fromUtf8("toolButton_Striation"));
        toolButton_Striation->setMinimumSize(QSize(20, 20));
        toolButton_Striation->setMaximumSize(QSize(20, 20));
        toolButton_Striation->setStyleSheet(QString::fromUtf8("QToolButton{border-image: url(:/images/deviceLed/keyboard/StriationDef.png);}\n"
"QToolButton:unchecked{border-image: url(:/images/deviceLed/keyboard/StriationDef.png);}\n"
"QToolButton:hover{border-image: url(:/images/deviceLed/keyboard/StriationSel.png);}\n"
"QToolButton:pressed{border-image: url(:/images/deviceLed/keyboard/StriationSel.png);}\n"
"QToolButton:checked{border-image: url(:/images/deviceLed/keyboard/StriationSel.png);}"));
        toolButton_Striation->setText(QString::fromUtf8(""));
        toolButton_Striation->setCheckable(true);
        toolButton_Striation->setChecked(false);

        horizontalLayout_20->addWidget(toolButton_Striation);

        toolButton_Aurora = new QToolButton(page_KeyboardLightMode);
        toolButton_Aurora->setObjectName(QString::fromUtf8("toolButton_Aurora"));
        toolButton_Aurora->setMinimumSize(QSize(20, 20));
        toolButton_Aurora->setMaximumSize(QSize(20, 20));
        toolButton_Aurora->setStyleSheet(QString::fromUtf8("QToolButton{border-image: url(:/images/deviceLed/keyboard/AuroraDef.png);}\n"
"QToolButton:unchecked{border-image: url(:/images/deviceLed/keyboard/AuroraDef.png);}\n"
"QToolButton:hover{border-image: url(:/images/deviceLed/keyboard/AuroraSel.png);}\n"
"QToolButton:pressed{border-image: url(:/images/deviceLed/keyboard/AuroraSel.png);}\n"
"QToolButton:checked{border-image: url(:/images/deviceLed/keyboard/AuroraSel.png);}"));
        toolButton_Aurora->setText(QString::fromUtf8(""));
        toolButton_Aurora->setCheckable(true);
        toolButton_Aurora->setChecked(false);

        horizontalLayout_20->addWidget(toolButton_Aurora);

        toolButton_Ripple = new QToolButton(page_KeyboardLightMode);
        toolButton_Ripple->setObjectName(QString::fromUtf8("toolButton_Ripple"));
        toolButton_Ripple->setMinimumSize(QSize(20, 20));
        toolButton_Ripple->setMaximumSize(QSize(20, 20));
        toolButton_Ripple->setStyleSheet(QString::fromUtf8("QToolButton{border-image: url(:/images/deviceLed/keyboard/RippleDef.png);}\n"
"QToolButton:unchecked{border-image: url(:/images/deviceLed/keyboard/RippleDef.png);}\n"
"QToolButton:hover{border-image: url(:/images/deviceLed/keyboard/RippleSel.png);}\n"
"QToolButton:pressed{border-image: url(:/images/deviceLed/keyboard/RippleSel.png);}\n"
"QToolButton:checked{border-image: url(:/images/deviceLed/keyboard/RippleSel.png);}"));
        toolButton_Ripple->setText(QString::fromUtf8(""));
        toolButton_Ripple->setCheckable(true);
        toolButton_Ripple->setChecked(false);

        horizontalLayout_20->addWidget(toolButton_Ripple);

        toolButton_Reactive = new QToolButton(page_KeyboardLightMode);
        toolButton_Reactive->setObjectName(QString::fromUtf8("toolButton_Reactive"));
        toolButton_Reactive->setMinimumSize(QSize(20, 20));
        toolButton_Reactive->setMaximumSize(QSize(20, 20));
        toolButton_Reactive->setStyleSheet(QString::fromUtf8("QToolButton{border-image: url(:/images/deviceLed/keyboard/ReactiveDef.png);}\n"
"QToolButton:unchecked{border-image: url(:/images/deviceLed/keyboard/ReactiveDef.png);}\n"
"QToolButton:hover{border-image: url(:/images/deviceLed/keyboard/ReactiveSel.png);}\n"
"QToolButton:pressed{border-image: url(:/images/deviceLed/keyboard/ReactiveSel.png);}\n"
"QToolButton:checked{border-image: url(:/images/deviceLed/keyboard/ReactiveSel.png);}"));
        toolButton_Reactive->setText(QString::fromUtf8(""));
        toolButton_Reactive->setCheckable(true);
        toolButton_Reactive->setChecked(false);

        horizontalLayout_20->addWidget(toolButton_Reactive);

        toolButton_Cross = new QToolButton(page_KeyboardLightMode);
        toolButton_Cross->setObjectName(QString::fromUtf8("toolButton_Cross"));
        toolButton_Cross->setMinimumSize(QSize(20, 20));
        toolButton_Cross->setMaximumSize(QSize(20, 20));
        toolButton_Cross->setStyleSheet(QString::fromUtf8("QToolButton{border-image: url(:/images/deviceLed/keyboard/CrossDef.png);}\n"
"QToolButton:unchecked{border-image: url(:/images/deviceLed/keyboard/CrossDef.png);}\n"
"QToolButton:hover{border-image: url(:/images/deviceLed/keyboard/CrossSel.png);}\n"
"QToolButton:pressed{border-image: url(:/images/deviceLed/keyboard/CrossSel.png);}\n"
"QToolButton:checked{border-image: url(:/images/deviceLed/keyboard/CrossSel.png);}"));
        toolButton_Cross->setText(QString::fromUtf8(""));
        toolButton_Cross->setCheckable(true);
        toolButton_Cross->setChecked(false);

        horizontalLayout_20->addWidget(toolButton_Cross);

        toolButton_MouseDPI = new QToolButton(page_KeyboardLightMode);
        toolButton_MouseDPI->setObjectName(QString::fromUtf8("toolButton_MouseDPI"));
        toolButton_MouseDPI->setMinimumSize(QSize(20, 20));
        toolButton_MouseDPI->setMaximumSize(QSize(20, 20));
        toolButton_MouseDPI->setStyleSheet(QString::fromUtf8("QToolButton{border-image: url(:/images/deviceLed/keyboard/DpiDef.png);}\n"
"QToolButton:unchecked{border-image: url(:/images/deviceLed/keyboard/DpiDef.png);}\n"
"QToolButton:hover{border-image: url(:/images/deviceLed/keyboard/DpiSel.png);}\n"
"QToolButton:pressed{border-image: url(:/images/deviceLed/keyboard/DpiSel.png);}\n"
"QToolButton:checked{border-image: url(:/images/deviceLed/keyboard/DpiSel.png);}"));
        toolButton_MouseDPI->setText(QString::fromUtf8(""));
        toolButton_MouseDPI->setCheckable(true);
        toolButton_MouseDPI->setChecked(false);

        horizontalLayout_20->addWidget(toolButton_MouseDPI);

        toolButton_Fireworks = new QToolButton(page_KeyboardLightMode);
        toolButton_Fireworks->setObjectName(QString::fromUtf8("toolButton_Fireworks"));
        toolButton_Fireworks->setMinimumSize(QSize(20, 20));
        toolButton_Fireworks->setMaximumSize(QSize(20, 20));
        toolButton_Fireworks->setStyleSheet(QString::fromUtf8("QToolButton{border-image: url(:/images/deviceLed/keyboard/FireworksDef.png);}\n"
"QToolButton:unchecked{border-image: url(:/images/deviceLed/keyboard/FireworksDef.png);}\n"
"QToolButton:hover{border-image: url(:/images/deviceLed/keyboard/FireworksSel.png);}\n"
"QToolButton:pressed{border-image: url(:/images/deviceLed/keyboard/FireworksSel.png);}\n"
"QToolButton:checked{border-image: url(:/images/deviceLed/keyboard/FireworksSel.png);}"));
        toolButton_Fireworks->setText(QString::fromUtf8(""));
        toolButton_Fireworks->setCheckable(true);
        toolButton_Fireworks->setChecked(false);

        horizontalLayout_20->addWidget(toolButton_Fireworks);

        toolButton_SpeedRespond = new QToolButton(page_KeyboardLightMode);
        toolButton_SpeedRespond->setObjectName(QString::fromUtf8("toolButton_SpeedRespond"));
        toolButton_SpeedRespond->setMinimumSize(QSize(20, 20));
        toolButton_SpeedRespond->setMaximumSize(QSize(20, 20));
        toolButton_SpeedRespond->setStyleSheet(QString::fromUtf8("QToolButton{border-image: url(:/images/deviceLed/keyboard/SpeedRespondDef.png);}\n"
"QToolButton:unchecked{border-image: url(:/images/deviceLed/keyboard/SpeedRespondDef.png);}\n"
"QToolButton:hover{border-image: url(:/images/deviceLed/keyboard/SpeedRespondSel.png);}\n"
"QToolButton:pressed{border-image: url(:/images/deviceLed/keyboard/SpeedRespondSel.png);}\n"
"QToolButton:checked{border-image: url(:/images/deviceLed/keyboard/SpeedRespondSel.png);}"));
        toolButton_SpeedRespond->setText(QString::fromUtf8(""));
        toolButton_SpeedRespond->setCheckable(true);
        toolButton_SpeedRespond->setChecked(false);

        horizontalLayout_20->addWidget(toolButton_SpeedRespond);

        toolButton_MusicalRhythm = new QToolButton(page_KeyboardLightMode);
        toolButton_MusicalRhythm->setObjectName(QString::fromUtf8("toolButton_MusicalRhythm"));
        toolButton_MusicalRhythm->setMinimumSize(QSize(20, 20));
        toolButton_MusicalRhythm->setMaximumSize(QSize(20, 20));
        toolButton_MusicalRhythm->setStyleSheet(QString::fromUtf8("QToolButton{border-image: url(:/images/deviceLed/keyboard/MusicalRhythmDef.png);}\n"
"QToolButton:unchecked{border-image: url(:/images/deviceLed/keyboard/MusicalRhythmDef.png);}\n"
"QToolButton:hover{border-image: url(:/images/deviceLed/keyboard/MusicalRhythmSel.png);}\n"
"QToolButton:pressed{border-image: url(:/images/deviceLed/keyboard/MusicalRhythmSel.png);}\n"
"QToolButton:checked{border-image: url(:/images/deviceLed/keyboard/MusicalRhythmSel.png);}"));
        toolButton_MusicalRhythm->setText(QString::fromUtf8(""));
        toolButton_MusicalRhythm->setCheckable(true);
        toolButton_MusicalRhythm->setChecked(false);

        horizontalLayout_20->addWidget(toolButton_MusicalRhythm);

        toolButton_CustomLed = new QToolButton(page_KeyboardLightMode);
        toolButton_CustomLed->setObjectName(QString::fromUtf8("toolButton_CustomLed"));
        toolButton_CustomLed->setMinimumSize(QSize(20, 20));
        toolButton_CustomLed->setMaximumSize(QSize(20, 20));
        toolButton_CustomLed->setStyleSheet(QString::fromUtf8("QToolButton{border-image: url(:/images/deviceLed/keyboard/CustomLedDef.png);}\n"
"QToolButton:unchecked{border-image: url(:/images/deviceLed/keyboard/CustomLedDef.png);}\n"
"QToolButton:hover{border-image: url(:/images/deviceLed/keyboard/CustomLedSel.png);}\n"
"QToolButton:pressed{border-image: url(:/images/deviceLed/keyboard/CustomLedSel.png);}\n"
"QToolButton:checked{border-image: url(:/images/deviceLed/keyboard/CustomLedSel.png);}"));
        toolButton_CustomLed->setText(QString::fromUtf8(""));
        toolButton_CustomLed->setCheckable(true);
        toolButton_CustomLed->setChecked(false);

        horizontalLayout_20->addWidget(toolButton_CustomLed);

        horizontalSpacer = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);

        horizontalLayout_20->addItem(horizontalSpacer);

        stackedWidget->addWidget(page_KeyboardLightMode);
        page_SideLightMode = new QWidget();
        page_SideLightMode->setObjectName(QString::fromUtf8("page_SideLightMode"));
        horizontalLayout_21 = new QHBoxLayout(page_SideLightMode);
        horizontalLayout_21->setSpacing(28);
        horizontalLayout_21->setObjectName(QString::fromUtf8("horizontalLayout_21"));
        horizontalLayout_21->setContentsMargins(0, 0, 0, 0);
        toolButton_SideStatic = new QToolButton(page_SideLightMode);
        toolButton_SideStatic->setObjectName(QString::fromUtf8("toolButton_SideStatic"));
        toolButton_SideStatic->setMinimumSize(QSize(20, 20));
        toolButton_SideStatic->setMaximumSize(QSize(20, 20));
        toolButton_SideStatic->setStyleSheet(QString::fromUtf8("QToolButton{border-image: url(:/images/deviceLed/side/sideStaticDef.png);}\n"
"QToolButton:unchecked{border-image: url(:/images/deviceLed/side/sideStaticDef.png);}\n"
"QToolButton:hover{border-image: url(:/images/deviceLed/side/sideStaticSel.png);}\n"
"QToolButton:pressed{border-image: url(:/images/deviceLed/side/sideStaticSel.png);}\n"
"QToolButton:checked{border-image: url(:/images/deviceLed/side/sideStaticSel.png);}"));
        toolButton_SideStatic->setText(QString::fromUtf8(""));
        toolButton_SideStatic->setCheckable(true);
        toolButton_SideStatic->setChecked(false);

        horizontalLayout_21->addWidget(toolButton_SideStatic);

        toolButton_SideNeon = new QToolButton(page_SideLightMode);
        toolButton_SideNeon->setObjectName(QString::fromUtf8("toolButton_SideNeon"));
        toolButton_SideNeon->setMinimumSize(QSize(20, 20));
        toolButton_SideNeon->setMaximumSize(QSize(20, 20));
        toolButton_SideNeon->setStyleSheet(QString::fromUtf8("QToolButton{border-image: url(:/images/deviceLed/side/sideNeonDef.png);}\n"
"QToolButton:unchecked{border-image: url(:/images/deviceLed/side/sideNeonDef.png);}\n"
"QToolButton:hover{border-image: url(:/images/deviceLed/side/sideNeonSel.png);}\n"
"QToolButton:pressed{border-image: url(:/images/deviceLed/side/sideNeonSel.png);}\n"
"QToolButton:checked{border-image: url(:/images/deviceLed/side/sideNeonSel.png);}"));
        toolButton_SideNeon->setText(QString::fromUtf8(""));
        toolButton_SideNeon->setCheckable(true);
        toolButton_SideNeon->setChecked(false);

        horizontalLayout_21->addWidget(toolButton_SideNeon);

        toolButton_SideBreath = new QToolButton(page_SideLightMode);
        toolButton_SideBreath->setObjectName(QString::fromUtf8("toolButton_SideBreath"));
        toolButton_SideBreath->setMinimumSize(QSize(20, 20));
        toolButton_SideBreath->setMaximumSize(QSize(20, 20));
        toolButton_SideBreath->setStyleSheet(QString::fromUtf8("QToolButton{border-image: url(:/images/deviceLed/side/sideBreathDef.png);}\n"
"QToolButton:unchecked{border-image: url(:/images/deviceLed/side/sideBreathDef.png);}\n"
"QToolButton:hover{border-image: url(:/images/deviceLed/side/sideBreathSel.png);}\n"
"QToolButton:pressed{border-image: url(:/images/deviceLed/side/sideBreathSel.png);}\n"
"QToolButton:checked{border-image: url(:/images/deviceLed/side/sideBreathSel.png);}"));
        toolButton_SideBreath->setText(QString::fromUtf8(""));
        toolButton_SideBreath->setCheckable(true);
        toolButton_SideBreath->setChecked(false);

        horizontalLayout_21->addWidget(toolButton_SideBreath);

        toolButton_SideWave = new QToolButton(page_SideLightMode);
        toolButton_SideWave->setObjectName(QString::fromUtf8("toolButton_SideWave"));
        toolButton_SideWave->setMinimumSize(QSize(20, 20));
        toolButton_SideWave->setMaximumSize(QSize(20, 20));
        toolButton_SideWave->setStyleSheet(QString::fromUtf8("QToolButton{border-image: url(:/images/deviceLed/side/sideWaveDef.png);}\n"
"QToolButton:unchecked{border-image: url(:/images/deviceLed/side/sideWaveDef.png);}\n"
"QToolButton:hover{border-image: url(:/images/deviceLed/side/sideWaveSel.png);}\n"
"QToolButton:pressed{border-image: url(:/images/deviceLed/side/sideWaveSel.png);}\n"
"QToolButton:checked{border-image: url(:/images/deviceLed/side/sideWaveSel.png);}"));
        toolButton_SideWave->setText(QString::fromUtf8(""));
        toolButton_SideWave->setCheckable(true);
        toolButton_SideWave->setChecked(false);

        horizontalLayout_21->addWidget(toolButton_SideWave);

        toolButton_SideCollision = new QToolButton(page_SideLightMode);
        toolButton_SideCollision->setObjectName(QString::fromUtf8("toolButton_SideCollision"));
        toolButton_SideCollision->setMinimumSize(QSize(20, 20));
        toolButton_SideCollision->setMaximumSize(QSize(20, 20));
        toolButton_SideCollision->setStyleSheet(QString::fromUtf8("QToolButton{border-image: url(:/images/deviceLed/side/sideCollisionDef.png);}\n"
"QToolButton:unchecked{border-image: url(:/images/deviceLed/side/sideCollisionDef.png);}\n"
"QToolButton:hover{border-image: url(:/images/deviceLed/side/sideCollisionSel.png);}\n"
"QToolButton:pressed{border-image: url(:/images/deviceLed/side/sideCollisionSel.png);}\n"
"QToolButton:checked{border-image: url(:/images/deviceLed/side/sideCollisionSel.png);}"));
        toolButton_SideCollision->setText(QString::fromUtf8(""));
        toolButton_SideCollision->setCheckable(true);
        toolButton_SideCollision->setChecked(false);

        horizontalLayout_21->addWidget(toolButton_SideCollision);

        toolButton_SideClose = new QToolButton(page_SideLightMode);
        toolButton_SideClose->setObjectName(QString::fromUtf8("toolButton_SideClose"));
        toolButton_SideClose->setMinimumSize(QSize(20, 20));
        toolButton_SideClose->setMaximumSize(QSize(20, 20));
        toolButton_SideClose->setStyleSheet(QString::fromUtf8("QToolButton{border-image: url(:/images/deviceLed/side/sideCloseDef.png);}\n"
"QToolButton:unchecked{border-image: url(:/images/deviceLed/side/sideCloseDef.png);}\n"
"QToolButton:hover{border-image: url(:/images/deviceLed/side/sideCloseSel.png);}\n"
"QToolButton:pressed{border-image: url(:/images/deviceLed/side/sideCloseSel.png);}\n"
"QToolButton:checked{border-image: url(:/images/deviceLed/side/sideCloseSel.png);}"));
        toolButton_SideClose->setText(QString::fromUtf8(""));
        toolButton_SideClose->setCheckable(true);
        toolButton_SideClose->setChecked(false);

        horizontalLayout_21->addWidget(toolButton_SideClose);

        horizontalSpacer_2 = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);

        horizontalLayout_21->addItem(horizontalSpacer_2);

        stackedWidget->addWidget(page_SideLightMode);

        horizontalLayout_7->addWidget(stackedWidget);

        horizontalSpacer_3 = new QSpacerItem(287, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);

        horizontalLayout_7->addItem(horizontalSpacer_3);


        horizontalLayout_2->addWidget(frame_3);


        verticalLayout_2->addWidget(frame_Top);

        frame_Bottom = new QFrame(frame_Bg02);
        frame_Bottom->setObjectName(QString::fromUtf8("frame_Bottom"));
        frame_Bottom->setFrameShape(QFrame::StyledPanel);
        frame_Bottom->setFrameShadow(QFrame::Raised);
        horizontalLayout_13 = new QHBoxLayout(frame_Bottom);
        horizontalLayout_13->setSpacing(6);
        horizontalLayout_13->setObjectName(QString::fromUtf8("horizontalLayout_13"));
        horizontalLayout_13->setContentsMargins(0, 0, 0, 0);
        frame_A = new QFrame(frame_Bottom);
        frame_A->setObjectName(QString::fromUtf8("frame_A"));
        frame_A->setFrameShape(QFrame::StyledPanel);
        frame_A->setFrameShadow(QFrame::Raised);
        frame_A->setMinimumSize(QSize(270, 0));
        frame_A->setMaximumSize(QSize(270, 16777215));
        verticalLayout_9 = new QVBoxLayout(frame_A);
        verticalLayout_9->setSpacing(6);
        verticalLayout_9->setObjectName(QString::fromUtf8("verticalLayout_9"));
        verticalLayout_9->setContentsMargins(0, -1, -1, -1);
        frame_Brightness = new QFrame(frame_A);
        frame_Brightness->setObjectName(QString::fromUtf8("frame_Brightness"));
        frame_Brightness->setFrameShape(QFrame::StyledPanel);
        frame_Brightness->setFrameShadow(QFrame::Raised);
        frame_Brightness->setMinimumSize(QSize(0, 55));
        horizontalLayout_23 = new QHBoxLayout(frame_Brightness);
        horizontalLayout_23->setSpacing(0);
        horizontalLayout_23->setObjectName(QString::fromUtf8("horizontalLayout_23"));
        horizontalLayout_23->setContentsMargins(0, 0, 0, 0);
        label_24 = new QLabel(frame_Brightness);
        label_24->setObjectName(QString::fromUtf8("label_24"));
        label_24->setMinimumSize(QSize(110, 0));
        label_24->setMaximumSize(QSize(110, 16777215));

        horizontalLayout_23->addWidget(label_24);

        frame_SliderBrightness = new QFrame(frame_Brightness);
        frame_SliderBrightness->setObjectName(QString::fromUtf8("frame_SliderBrightness"));
        frame_SliderBrightness->setFrameShape(QFrame::StyledPanel);
        frame_SliderBrightness->setFrameShadow(QFrame::Raised);
        horizontalLayout_19 = new QHBoxLayout(frame_SliderBrightness);
        horizontalLayout_19->setSpacing(6);
        horizontalLayout_19->setObjectName(QString::fromUtf8("horizontalLayout_19"));
        horizontalLayout_19->setContentsMargins(0, 0, -1, 0);

        horizontalLayout_23->addWidget(frame_SliderBrightness);


        verticalLayout_9->addWidget(frame_Brightness);

        frame_Speed = new QFrame(frame_A);
        frame_Speed->setObjectName(QString::fromUtf8("frame_Speed"));
        frame_Speed->setFrameShape(QFrame::StyledPanel);
        frame_Speed->setFrameShadow(QFrame::Raised);
        frame_Speed->setMinimumSize(QSize(0, 55));
        horizontalLayout_25 = new QHBoxLayout(frame_Speed);
        horizontalLayout_25->setSpacing(0);
        horizontalLayout_25->setObjectName(QString::fromUtf8("horizontalLayout_25"));
        horizontalLayout_25->setContentsMargins(0, 0, 0, 0);
        label_25 = new QLabel(frame_Speed);
        label_25->setObjectName(QString::fromUtf8("label_25"));
        label_25->setMinimumSize(QSize(110, 0));
        label_25->setMaximumSize(QSize(110, 16777215));

        horizontalLayout_25->addWidget(label_25);

        frame_SliderSpeed = new QFrame(frame_Speed);
        frame_SliderSpeed->setObjectName(QString::fromUtf8("frame_SliderSpeed"));
        frame_SliderSpeed->setFrameShape(QFrame::StyledPanel);
        frame_SliderSpeed->setFrameShadow(QFrame::Raised);
        horizontalLayout_18 = new QHBoxLayout(frame_SliderSpeed);
        horizontalLayout_18->setSpacing(6);
        horizontalLayout_18->setObjectName(QString::fromUtf8("horizontalLayout_18"));
        horizontalLayout_18->setContentsMargins(0, 0, -1, 0);

        horizontalLayout_25->addWidget(frame_SliderSpeed);


        verticalLayout_9->addWidget(frame_Speed);

        frame_DirectionMain = new QFrame(frame_A);
        frame_DirectionMain->setObjectName(QString::fromUtf8("frame_DirectionMain"));
        frame_DirectionMain->setFrameShape(QFrame::StyledPanel);
        frame_DirectionMain->setFrameShadow(QFrame::Raised);
        frame_DirectionMain->setMinimumSize(QSize(0, 55));
        horizontalLayout_24 = new QHBoxLayout(frame_DirectionMain);
        horizontalLayout_24->setSpacing(0);
        horizontalLayout_24->setObjectName(QString::fromUtf8("horizontalLayout_24"));
        horizontalLayout_24->setContentsMargins(0, 0, 0, 0);
        label_26 = new QLabel(frame_DirectionMain);
        label_26->setObjectName(QString::fromUtf8("label_26"));
        label_26->setMinimumSize(QSize(110, 0));
        label_26->setMaximumSize(QSize(110, 16777215));
        label_26->setAlignment(Qt::AlignLeading|Qt::AlignLeft|Qt::AlignVCenter);

        horizontalLayout_24->addWidget(label_26);

        frame_8888 = new QFrame(frame_DirectionMain);
        frame_8888->setObjectName(QString::fromUtf8("frame_8888"));
        frame_8888->setFrameShape(QFrame::StyledPanel);
        frame_8888->setFrameShadow(QFrame::Raised);
        horizontalLayout_12 = new QHBoxLayout(frame_8888);
        horizontalLayout_12->setSpacing(6);
        horizontalLayout_12->setObjectName(QString::fromUtf8("horizontalLayout_12"));
        horizontalLayout_12->setContentsMargins(0, 0, 0, 0);
        pushButton_Left = new QPushButton(frame_8888);
        pushButton_Left->setObjectName(QString::fromUtf8("pushButton_Left"));
        pushButton_Left->setMaximumSize(QSize(14, 14));
        pushButton_Left->setFocusPolicy(Qt::NoFocus);
        pushButton_Left->setStyleSheet(QString::fromUtf8("QPushButton{border-image: url(:/images/deviceLed/LightLeftDef.png);}\n"
"QPushButton:unchecked{border-image: url(:/images/deviceLed/LightLeftDef.png);}\n"
"QPushButton:pressed{border-image: url(:/images/deviceLed/LightLeftSel.png);}\n"
"QPushButton:checked{border-image: url(:/images/deviceLed/LightLeftSel.png);}"));
        pushButton_Left->setText(QString::fromUtf8(""));
        pushButton_Left->setCheckable(true);

        horizontalLayout_12->addWidget(pushButton_Left);

        pushButton_Right = new QPushButton(frame_8888);
        pushButton_Right->setObjectName(QString::fromUtf8("pushButton_Right"));
        pushButton_Right->setMaximumSize(QSize(14, 14));
        pushButton_Right->setFocusPolicy(Qt::NoFocus);
        pushButton_Right->setStyleSheet(QString::fromUtf8("QPushButton{border-image: url(:/images/deviceLed/LightRightDef.png);}\n"
"QPushButton:unchecked{border-image: url(:/images/deviceLed/LightRightDef.png);}\n"
"QPushButton:pressed{border-image: url(:/images/deviceLed/LightRightSel.png);}\n"
"QPushButton:checked{border-image: url(:/images/deviceLed/LightRightSel.png);}"));
        pushButton_Right->setText(QString::fromUtf8(""));
        pushButton_Right->setCheckable(true);

        horizontalLayout_12->addWidget(pushButton_Right);

        pushButton_Up = new QPushButton(frame_8888);
        pushButton_Up->setObjectName(QString::fromUtf8("pushButton_Up"));
        pushButton_Up->setMaximumSize(QSize(14, 14));
        pushButton_Up->setFocusPolicy(Qt::NoFocus);
        pushButton_Up->setStyleSheet(QString::fromUtf8("QPushButton{border-image: url(:/images/deviceLed/LightUpDef.png);}\n"
"QPushButton:unchecked{border-image: url(:/images/deviceLed/LightUpDef.png);}\n"
"QPushButton:pressed{border-image: url(:/images/deviceLed/LightUpSel.png);}\n"
"QPushButton:checked{border-image: url(:/images/deviceLed/LightUpSel.png);}"));
        pushButton_Up->setText(QString::fromUtf8(""));
        pushButton_Up->setCheckable(true);

        horizontalLayout_12->addWidget(pushButton_Up);

        pushButton_Down = new QPushButton(frame_8888);
        pushButton_Down->setObjectName(QString::fromUtf8("pushButton_Down"));
        pushButton_Down->setMaximumSize(QSize(14, 14));
        pushButton_Down->setFocusPolicy(Qt::NoFocus);
        pushButton_Down->setStyleSheet(QString::fromUtf8("QPushButton{border-image: url(:/images/deviceLed/LightDownDef.png);}\n"
"QPushButton:unchecked{border-image: url(:/images/deviceLed/LightDownDef.png);}\n"
"QPushButton:pressed{border-image: url(:/images/deviceLed/LightDownSel.png);}\n"
"QPushButton:checked{border-image: url(:/images/deviceLed/LightDownSel.png);}"));
        pushButton_Down->setText(QString::fromUtf8(""));
        pushButton_Down->setCheckable(true);

        horizontalLayout_12->addWidget(pushButton_Down);

        pushButton_Gather = new QPushButton(frame_8888);
        pushButton_Gather->setObjectName(QString::fromUtf8("pushButton_Gather"));
        pushButton_Gather->setMaximumSize(QSize(14, 14));
        pushButton_Gather->setFocusPolicy(Qt::NoFocus);
        pushButton_Gather->setStyleSheet(QString::fromUtf8("QPushButton{border-image: url(:/images/deviceLed/LightGatherDef.png);}\n"
"QPushButton:unchecked{border-image: url(:/images/deviceLed/LightGatherDef.png);}\n"
"QPushButton:pressed{border-image: url(:/images/deviceLed/LightGatherSel.png);}\n"
"QPushButton:checked{border-image: url(:/images/deviceLed/LightGatherSel.png);}"));
        pushButton_Gather->setText(QString::fromUtf8(""));
        pushButton_Gather->setCheckable(true);

        horizontalLayout_12->addWidget(pushButton_Gather);

        pushButton_Dispersion = new QPushButton(frame_8888);
        pushButton_Dispersion->setObjectName(QString::fromUtf8("pushButton_Dispersion"));
        pushButton_Dispersion->setMaximumSize(QSize(14, 14));
        pushButton_Dispersion->setFocusPolicy(Qt::NoFocus);
        pushButton_Dispersion->setStyleSheet(QString::fromUtf8("QPushButton{border-image: url(:/images/deviceLed/LightDispersionDef.png);}\n"
"QPushButton:unchecked{border-image: url(:/images/deviceLed/LightDispersionDef.png);}\n"
"QPushButton:pressed{border-image: url(:/images/deviceLed/LightDispersionSel.png);}\n"
"QPushButton:checked{border-image: url(:/images/deviceLed/LightDispersionSel.png);}"));
        pushButton_Dispersion->setText(QString::fromUtf8(""));
        pushButton_Dispersion->setCheckable(true);

        horizontalLayout_12->addWidget(pushButton_Dispersion);

        pushButton_CW = new QPushButton(frame_8888);
        pushButton_CW->setObjectName(QString::fromUtf8("pushButton_CW"));
        pushButton_CW->setMaximumSize(QSize(14, 14));
        pushButton_CW->setFocusPolicy(Qt::NoFocus);
        pushButton_CW->setStyleSheet(QString::fromUtf8("QPushButton{border-image: url(:/images/deviceLed/LightCwDef.png);}\n"
"QPushButton:unchecked{border-image: url(:/images/deviceLed/LightCwDef.png);}\n"
"QPushButton:pressed{border-image: url(:/images/deviceLed/LightCwSel.png);}\n"
"QPushButton:checked{border-image: url(:/images/deviceLed/LightCwSel.png);}"));
        pushButton_CW->setText(QString::fromUtf8(""));
        pushButton_CW->setCheckable(true);

        horizontalLayout_12->addWidget(pushButton_CW);

        pushButton_UnCW = new QPushButton(frame_8888);
        pushButton_UnCW->setObjectName(QString::fromUtf8("pushButton_UnCW"));
        pushButton_UnCW->setMaximumSize(QSize(14, 14));
        pushButton_UnCW->setFocusPolicy(Qt::NoFocus);
        pushButton_UnCW->setStyleSheet(QString::fromUtf8("QPushButton{border-image: url(:/images/deviceLed/LightUncwDef.png);}\n"
"QPushButton:unchecked{border-image: url(:/images/deviceLed/LightUncwDef.png);}\n"
"QPushButton:pressed{border-image: url(:/images/deviceLed/LightUncwSel.png);}\n"
"QPushButton:checked{border-image: url(:/images/deviceLed/LightUncwSel.png);}"));
        pushButton_UnCW->setText(QString::fromUtf8(""));
        pushButton_UnCW->setCheckable(true);

        horizontalLayout_12->addWidget(pushButton_UnCW);


        horizontalLayout_24->addWidget(frame_8888);


        verticalLayout_9->addWidget(frame_DirectionMain);

        verticalSpacer_4 = new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);

        verticalLayout_9->addItem(verticalSpacer_4);


        horizontalLayout_13->addWidget(frame_A);

        frame_B = new QFrame(frame_Bottom);
        frame_B->setObjectName(QString::fromUtf8("frame_B"));
        frame_B->setFrameShape(QFrame::StyledPanel);
        frame_B->setFrameShadow(QFrame::Raised);
        frame_B->setMinimumSize(QSize(45, 0));
        frame_B->setMaximumSize(QSize(45, 16777215));
        verticalLayout_3 = new QVBoxLayout(frame_B);
        verticalLayout_3->setSpacing(6);
        verticalLayout_3->setObjectName(QString::fromUtf8("verticalLayout_3"));
        verticalLayout_3->setContentsMargins(-1, 4, -1, -1);
        toolButton_LightSelectTypeChanged = new QToolButton(frame_B);
        toolButton_LightSelectTypeChanged->setObjectName(QString::fromUtf8("toolButton_LightSelectTypeChanged"));
        toolButton_LightSelectTypeChanged->setMinimumSize(QSize(24, 24));
        toolButton_LightSelectTypeChanged->setMaximumSize(QSize(24, 24));
        toolButton_LightSelectTypeChanged->setStyleSheet(QString::fromUtf8("QToolButton{border-image: url(:/images/deviceLed/LightSelectChange.png);}\n"
"QToolButton:hover{border-image: url(:/images/deviceLed/LightSelectChange.png);}\n"
"QToolButton:pressed{border-image: url(:/images/deviceLed/LightSelectChange.png);}"));

        verticalLayout_3->addWidget(toolButton_LightSelectTypeChanged);

        verticalSpacer_5 = new QSpacerItem(20, 143, QSizePolicy::Minimum, QSizePolicy::Expanding);

        verticalLayout_3->addItem(verticalSpacer_5);


        horizontalLayout_13->addWidget(frame_B);

        frame_C = new QFrame(frame_Bottom);
        frame_C->setObjectName(QString::fromUtf8("frame_C"));
        frame_C->setFrameShape(QFrame::StyledPanel);
        frame_C->setFrameShadow(QFrame::Raised);
        frame_C->setMinimumSize(QSize(340, 0));
        frame_C->setMaximumSize(QSize(340, 16777215));
        verticalLayout_6 = new QVBoxLayout(frame_C);
        verticalLayout_6->setSpacing(2);
        verticalLayout_6->setObjectName(QString::fromUtf8("verticalLayout_6"));
        verticalLayout_6->setContentsMargins(0, 0, 0, 0);
        frame_7 = new QFrame(frame_C);
        frame_7->setObjectName(QString::fromUtf8("frame_7"));
        frame_7->setFrameShape(QFrame::StyledPanel);
        frame_7->setFrameShadow(QFrame::Raised);
        frame_7->setMinimumSize(QSize(0, 32));
        frame_7->setMaximumSize(QSize(16777215, 32));
        horizontalLayout_4 = new QHBoxLayout(frame_7);
        horizontalLayout_4->setSpacing(6);
        horizontalLayout_4->setObjectName(QString::fromUtf8("horizontalLayout_4"));
        horizontalLayout_4->setContentsMargins(-1, 0, -1, 0);
        label_LightMode = new QLabel(frame_7);
        label_LightMode->setObjectName(QString::fromUtf8("label_LightMode"));
        label_LightMode->setStyleSheet(QString::fromUtf8("QLabel#label_LightMode{color: rgb(255, 143, 31); font: 75 11pt \"\345\276\256\350\275\257\351\233\205\351\273\221\"; border: 3px solid rgb(52, 52, 86); border-radius: 8px;}"));
        label_LightMode->setAlignment(Qt::AlignCenter);

        horizontalLayout_4->addWidget(label_LightMode);


        verticalLayout_6->addWidget(frame_7);

        frame_6 = new QFrame(frame_C);
        frame_6->setObjectName(QString::fromUtf8("frame_6"));
        frame_6->setFrameShape(QFrame::StyledPanel);
        frame_6->setFrameShadow(QFrame::Raised);
        frame_6->setMinimumSize(QSize(0, 38));
        horizontalLayout = new QHBoxLayout(frame_6);
        horizontalLayout->setSpacing(0);
        horizontalLayout->setObjectName(QString::fromUtf8("horizontalLayout"));
        horizontalLayout->setContentsMargins(15, 0, 0, 0);
        frame_23 = new QFrame(frame_6);
        frame_23->setObjectName(QString::fromUtf8("frame_23"));
        frame_23->setFrameShape(QFrame::StyledPanel);
        frame_23->setFrameShadow(QFrame::Raised);
        verticalLayout_10 = new QVBoxLayout(frame_23);
        verticalLayout_10->setSpacing(0);
        verticalLayout_10->setObjectName(QString::fromUtf8("verticalLayout_10"));
        verticalLayout_10->setContentsMargins(0, 0, 0, 0);
        frame = new QFrame(frame_23);
        frame->setObjectName(QString::fromUtf8("frame"));
        frame->setFrameShape(QFrame::StyledPanel);
        frame->setFrameShadow(QFrame::Raised);
        horizontalLayout_14 = new QHBoxLayout(frame);
        horizontalLayout_14->setSpacing(4);
        horizontalLayout_14->setObjectName(QString::fromUtf8("horizontalLayout_14"));
        horizontalLayout_14->setContentsMargins(0, 0, 15, 0);
        checkBox_FullColorMode = new QCheckBox(frame);
        checkBox_FullColorMode->setObjectName(QString::fromUtf8("checkBox_FullColorMode"));
        checkBox_FullColorMode->setMinimumSize(QSize(14, 14));
        checkBox_FullColorMode->setMaximumSize(QSize(14, 14));
        checkBox_FullColorMode->setLayoutDirection(Qt::RightToLeft);
        checkBox_FullColorMode->setText(QString::fromUtf8(""));
        checkBox_FullColorMode->setChecked(false);

        horizontalLayout_14->addWidget(checkBox_FullColorMode);

        pushButton = new QPushButton(frame);
        pushButton->setObjectName(QString::fromUtf8("pushButton"));
        pushButton->setMinimumSize(QSize(66, 12));
        pushButton->setMaximumSize(QSize(66, 12));
        pushButton->setStyleSheet(QString::fromUtf8("border-image: url(:/images/deviceLed/fullColor.png);"));
        pushButton->setText(QString::fromUtf8(""));

        horizontalLayout_14->addWidget(pushButton);


        verticalLayout_10->addWidget(frame);

        frame_4 = new QFrame(frame_23);
        frame_4->setObjectName(QString::fromUtf8("frame_4"));
        frame_4->setFrameShape(QFrame::StyledPanel);
        frame_4->setFrameShadow(QFrame::Raised);
        horizontalLayout_15 = new QHBoxLayout(frame_4);
        horizontalLayout_15->setSpacing(6);
        horizontalLayout_15->setObjectName(QString::fromUtf8("horizontalLayout_15"));
        horizontalLayout_15->setContentsMargins(0, 0, 0, 0);
        label_2 = new QLabel(frame_4);
        label_2->setObjectName(QString::fromUtf8("label_2"));
        label_2->setLayoutDirection(Qt::LeftToRight);
        label_2->setAlignment(Qt::AlignCenter);

        horizontalLayout_15->addWidget(label_2);


        verticalLayout_10->addWidget(frame_4);


        horizontalLayout->addWidget(frame_23);

        frame_24 = new QFrame(frame_6);
        frame_24->setObjectName(QString::fromUtf8("frame_24"));
        frame_24->setFrameShape(QFrame::StyledPanel);
        frame_24->setFrameShadow(QFrame::Raised);
        verticalLayout_11 = new QVBoxLayout(frame_24);
        verticalLayout_11->setSpacing(0);
        verticalLayout_11->setObjectName(QString::fromUtf8("verticalLayout_11"));
        verticalLayout_11->setContentsMargins(0, 0, 0, 0);
        frame_5 = new QFrame(frame_24);
        frame_5->setObjectName(QString::fromUtf8("frame_5"));
        frame_5->setFrameShape(QFrame::StyledPanel);
        frame_5->setFrameShadow(QFrame::Raised);
        horizontalLayout_16 = new QHBoxLayout(frame_5);
        horizontalLayout_16->setSpacing(0);
        horizontalLayout_16->setObjectName(QString::fromUtf8("horizontalLayout_16"));
        horizontalLayout_16->setContentsMargins(0, 0, 0, 0);
        pushButton_TopColor = new QPushButton(frame_5);
        pushButton_TopColor->setObjectName(QString::fromUtf8("pushButton_TopColor"));
        pushButton_TopColor->setMinimumSize(QSize(66, 14));
        pushButton_TopColor->setMaximumSize(QSize(66, 14));
        pushButton_TopColor->setStyleSheet(QString::fromUtf8("QPushButton{background-color: rgb(255, 0, 255); border: 2px solid rgb(52, 52, 86); border-radius: 7px;}\n"
"QPushButton:hover, QPushButton:pressed, QPushButton:checked{border: 2px solid rgb(255, 143, 31);}"));
        pushButton_TopColor->setText(QString::fromUtf8(""));
        pushButton_TopColor->setCheckable(true);
        pushButton_TopColor->setChecked(false);

        horizontalLayout_16->addWidget(pushButton_TopColor);


        verticalLayout_11->addWidget(frame_5);

        label_3 = new QLabel(frame_24);
        label_3->setObjectName(QString::fromUtf8("label_3"));
        label_3->setAlignment(Qt::AlignCenter);

        verticalLayout_11->addWidget(label_3);


        horizontalLayout->addWidget(frame_24);

        frame_25 = new QFrame(frame_6);
        frame_25->setObjectName(QString::fromUtf8("frame_25"));
        frame_25->setFrameShape(QFrame::StyledPanel);
        frame_25->setFrameShadow(QFrame::Raised);
        verticalLayout_12 = new QVBoxLayout(frame_25);
        verticalLayout_12->setSpacing(0);
        verticalLayout_12->setObjectName(QString::fromUtf8("verticalLayout_12"));
        verticalLayout_12->setContentsMargins(0, 0, 0, 0);
        frame_13 = new QFrame(frame_25);
        frame_13->setObjectName(QString::fromUtf8("frame_13"));
        frame_13->setFrameShape(QFrame::StyledPanel);
        frame_13->setFrameShadow(QFrame::Raised);
        horizontalLayout_17 = new QHBoxLayout(frame_13);
        horizontalLayout_17->setSpacing(0);
        horizontalLayout_17->setObjectName(QString::fromUtf8("horizontalLayout_17"));
        horizontalLayout_17->setContentsMargins(0, 0, 0, 0);
        pushButton_BottomColor = new QPushButton(frame_13);
        pushButton_BottomColor->setObjectName(QString::fromUtf8("pushButton_BottomColor"));
        pushButton_BottomColor->setMinimumSize(QSize(66, 14));
        pushButton_BottomColor->setMaximumSize(QSize(66, 14));
        pushButton_BottomColor->setStyleSheet(QString::fromUtf8("QPushButton{background-color: rgb(0, 255, 0); border: 2px solid rgb(52, 52, 86); border-radius: 7px;}\n"
"QPushButton:hover, QPushButton:pressed, QPushButton:checked{border: 2px solid rgb(255, 143, 31);}"));
        pushButton_BottomColor->setText(QString::fromUtf8(""));
        pushButton_BottomColor->setCheckable(true);
        pushButton_BottomColor->setChecked(false);

        horizontalLayout_17->addWidget(pushButton_BottomColor);


        verticalLayout_12->addWidget(frame_13);

        label_4 = new QLabel(frame_25);
        label_4->setObjectName(QString::fromUtf8("label_4"));
        label_4->setAlignment(Qt::AlignCenter);

        verticalLayout_12->addWidget(label_4);


        horizontalLayout->addWidget(frame_25);


        verticalLayout_6->addWidget(frame_6);

        frame_8 = new QFrame(frame_C);
        frame_8->setObjectName(QString::fromUtf8("frame_8"));
        frame_8->setFrameShape(QFrame::StyledPanel);
        frame_8->setFrameShadow(QFrame::Raised);
        horizontalLayout_5 = new QHBoxLayout(frame_8);
        horizontalLayout_5->setSpacing(6);
        horizontalLayout_5->setObjectName(QString::fromUtf8("horizontalLayout_5"));
        horizontalLayout_5->setContentsMargins(-1, 0, -1, 0);
        frame_Color = new QFrame(frame_8);
        frame_Color->setObjectName(QString::fromUtf8("frame_Color"));
        frame_Color->setFrameShape(QFrame::StyledPanel);
        frame_Color->setFrameShadow(QFrame::Raised);
        frame_Color->setMinimumSize(QSize(100, 100));
        frame_Color->setStyleSheet(QString::fromUtf8("QFrame#frame_Color{border: none; border-radius: 4px;}"));
        horizontalLayout_22 = new QHBoxLayout(frame_Color);
        horizontalLayout_22->setSpacing(0);
        horizontalLayout_22->setObjectName(QString::fromUtf8("horizontalLayout_22"));
        horizontalLayout_22->setContentsMargins(0, 0, 0, 0);

        horizontalLayout_5->addWidget(frame_Color);

        frame_10 = new QFrame(frame_8);
        frame_10->setObjectName(QString::fromUtf8("frame_10"));
        frame_10->setFrameShape(QFrame::StyledPanel);
        frame_10->setFrameShadow(QFrame::Raised);
        frame_10->setStyleSheet(QString::fromUtf8("QLabel{background-color: rgb(0, 255, 0); border-radius: 7px;}\n"
"QLabel:hover{border: 2px solid rgb(255, 143, 31);}"));
        verticalLayout_4 = new QVBoxLayout(frame_10);
        verticalLayout_4->setSpacing(6);
        verticalLayout_4->setObjectName(QString::fromUtf8("verticalLayout_4"));
        verticalLayout_4->setContentsMargins(-1, 3, 0, -1);
        gridLayout_2 = new QGridLayout();
        gridLayout_2->setSpacing(10);
        gridLayout_2->setObjectName(QString::fromUtf8("gridLayout_2"));
        label_Color01 = new QLabel(frame_10);
        label_Color01->setObjectName(QString::fromUtf8("label_Color01"));
        label_Color01->setMinimumSize(QSize(14, 14));
        label_Color01->setMaximumSize(QSize(14, 14));
        label_Color01->setText(QString::fromUtf8(""));

        gridLayout_2->addWidget(label_Color01, 0, 0, 1, 1);

        label_Color02 = new QLabel(frame_10);
        label_Color02->setObjectName(QString::fromUtf8("label_Color02"));
        label_Color02->setMinimumSize(QSize(14, 14));
        label_Color02->setMaximumSize(QSize(14, 14));
        label_Color02->setText(QString::fromUtf8(""));

        gridLayout_2->addWidget(label_Color02, 0, 1, 1, 1);

        label_Color03 = new QLabel(frame_10);
        label_Color03->setObjectName(QString::fromUtf8("label_Color03"));
        label_Color03->setMinimumSize(QSize(14, 14));
        label_Color03->setMaximumSize(QSize(14, 14));
        label_Color03->setText(QString::fromUtf8(""));

        gridLayout_2->addWidget(label_Color03, 0, 2, 1, 1);

        label_Color04 = new QLabel(frame_10);
        label_Color04->setObjectName(QString::fromUtf8("label_Color04"));
        label_Color04->setMaximumSize(QSize(14, 14));
        label_Color04->setText(QString::fromUtf8(""));

        gridLayout_2->addWidget(label_Color04, 0, 3, 1, 1);

        label_Color05 = new QLabel(frame_10);
        label_Color05->setObjectName(QString::fromUtf8("label_Color05"));
        label_Color05->setMaximumSize(QSize(14, 14));
        label_Color05->setText(QString::fromUtf8(""));

        gridLayout_2->addWidget(label_Color05, 0, 4, 1, 1);

        label_Color06 = new QLabel(frame_10);
        label_Color06->setObjectName(QString::fromUtf8("label_Color06"));
        label_Color06->setMinimumSize(QSize(14, 14));
        label_Color06->setMaximumSize(QSize(14, 14));
        label_Color06->setText(QString::fromUtf8(""));

        gridLayout_2->addWidget(label_Color06, 1, 0, 1, 1);

        label_Color07 = new QLabel(frame_10);
        label_Color07->setObjectName(QString::fromUtf8("label_Color07"));
        label_Color07->setMaximumSize(QSize(14, 14));
        label_Color07->setText(QString::fromUtf8(""));

        gridLayout_2->addWidget(label_Color07, 1, 1, 1, 1);

        label_Color08 = new QLabel(frame_10);
        label_Color08->setObjectName(QString::fromUtf8("label_Color08"));
        label_Color08->setMinimumSize(QSize(14, 14));
        label_Color08->setMaximumSize(QSize(14, 14));
        label_Color08->setText(QString::fromUtf8(""));

        gridLayout_2->addWidget(label_Color08, 1, 2, 1, 1);

        label_Color09 = new QLabel(frame_10);
        label_Color09->setObjectName(QString::fromUtf8("label_Color09"));
        label_Color09->setMaximumSize(QSize(14, 14));
        label_Color09->setText(QString::fromUtf8(""));

        gridLayout_2->addWidget(label_Color09, 1, 3, 1, 1);

        label_Color10 = new QLabel(frame_10);
        label_Color10->setObjectName(QString::fromUtf8("label_Color10"));
        label_Color10->setMaximumSize(QSize(14, 14));
        label_Color10->setText(QString::fromUtf8(""));

        gridLayout_2->addWidget(label_Color10, 1, 4, 1, 1);

        label_Color11 = new QLabel(frame_10);
        label_Color11->setObjectName(QString::fromUtf8("label_Color11"));
        label_Color11->setMinimumSize(QSize(14, 14));
        label_Color11->setMaximumSize(QSize(14, 14));
        label_Color11->setText(QString::fromUtf8(""));

        gridLayout_2->addWidget(label_Color11, 2, 0, 1, 1);

        label_Color12 = new QLabel(frame_10);
        label_Color12->setObjectName(QString::fromUtf8("label_Color12"));
        label_Color12->setMinimumSize(QSize(14, 14));
        label_Color12->setMaximumSize(QSize(14, 14));
        label_Color12->setText(QString::fromUtf8(""));

        gridLayout_2->addWidget(label_Color12, 2, 1, 1, 1);

        label_Color13 = new QLabel(frame_10);
        label_Color13->setObjectName(QString::fromUtf8("label_Color13"));
        label_Color13->setMaximumSize(QSize(14, 14));
        label_Color13->setText(QString::fromUtf8(""));

        gridLayout_2->addWidget(label_Color13, 2, 2, 1, 1);

        label_Color14 = new QLabel(frame_10);
        label_Color14->setObjectName(QString::fromUtf8("label_Color14"));
        label_Color14->setMaximumSize(QSize(14, 14));
        label_Color14->setText(QString::fromUtf8(""));

        gridLayout_2->addWidget(label_Color14, 2, 3, 1, 1);

        label_Color15 = new QLabel(frame_10);
        label_Color15->setObjectName(QString::fromUtf8("label_Color15"));
        label_Color15->setMaximumSize(QSize(14, 14));
        label_Color15->setText(QString::fromUtf8(""));

        gridLayout_2->addWidget(label_Color15, 2, 4, 1, 1);

        label_Color16 = new QLabel(frame_10);
        label_Color16->setObjectName(QString::fromUtf8("label_Color16"));
        label_Color16->setMinimumSize(QSize(14, 14));
        label_Color16->setMaximumSize(QSize(14, 14));
        label_Color16->setText(QString::fromUtf8(""));

        gridLayout_2->addWidget(label_Color16, 3, 0, 1, 1);

        label_Color17 = new QLabel(frame_10);
        label_Color17->setObjectName(QString::fromUtf8("label_Color17"));
        label_Color17->setMinimumSize(QSize(14, 14));
        label_Color17->setMaximumSize(QSize(14, 14));
        label_Color17->setText(QString::fromUtf8(""));

        gridLayout_2->addWidget(label_Color17, 3, 1, 1, 1);

        label_Color18 = new QLabel(frame_10);
        label_Color18->setObjectName(QString::fromUtf8("label_Color18"));
        label_Color18->setMinimumSize(QSize(14, 14));
        label_Color18->setMaximumSize(QSize(14, 14));
        label_Color18->setText(QString::fromUtf8(""));

        gridLayout_2->addWidget(label_Color18, 3, 2, 1, 1);

        label_Color19 = new QLabel(frame_10);
        label_Color19->setObjectName(QString::fromUtf8("label_Color19"));
        label_Color19->setMinimumSize(QSize(14, 14));
        label_Color19->setMaximumSize(QSize(14, 14));
        label_Color19->setText(QString::fromUtf8(""));

        gridLayout_2->addWidget(label_Color19, 3, 3, 1, 1);

        label_Color20 = new QLabel(frame_10);
        label_Color20->setObjectName(QString::fromUtf8("label_Color20"));
        label_Color20->setMinimumSize(QSize(14, 14));
        label_Color20->setMaximumSize(QSize(14, 14));
        label_Color20->setText(QString::fromUtf8(""));

        gridLayout_2->addWidget(label_Color20, 3, 4, 1, 1);


        verticalLayout_4->addLayout(gridLayout_2);


        horizontalLayout_5->addWidget(frame_10);

        frame_11 = new QFrame(frame_8);
        frame_11->setObjectName(QString::fromUtf8("frame_11"));
        frame_11->setFrameShape(QFrame::StyledPanel);
        frame_11->setFrameShadow(QFrame::Raised);
        frame_11->setMaximumSize(QSize(60, 16777215));
        verticalLayout_5 = new QVBoxLayout(frame_11);
        verticalLayout_5->setSpacing(6);
        verticalLayout_5->setObjectName(QString::fromUtf8("verticalLayout_5"));
        verticalLayout_5->setContentsMargins(-1, -1, 0, -1);
        frame_12 = new QFrame(frame_11);
        frame_12->setObjectName(QString::fromUtf8("frame_12"));
        frame_12->setFrameShape(QFrame::StyledPanel);
        frame_12->setFrameShadow(QFrame::Raised);
        horizontalLayout_6 = new QHBoxLayout(frame_12);
        horizontalLayout_6->setSpacing(6);
        horizontalLayout_6->setObjectName(QString::fromUtf8("horizontalLayout_6"));
        horizontalLayout_6->setContentsMargins(0, 0, 0, 0);
        label_ColorShow = new QLabel(frame_12);
        label_ColorShow->setObjectName(QString::fromUtf8("label_ColorShow"));
        label_ColorShow->setMinimumSize(QSize(47, 25));
        label_ColorShow->setMaximumSize(QSize(47, 30));
        label_ColorShow->setStyleSheet(QString::fromUtf8("background-color: rgb(0, 255, 0); border-radius: 4px;"));
        label_ColorShow->setText(QString::fromUtf8(""));
        label_ColorShow->setAlignment(Qt::AlignCenter);

        horizontalLayout_6->addWidget(label_ColorShow);


        verticalLayout_5->addWidget(frame_12);

        gridLayout_3 = new QGridLayout();
        gridLayout_3->setObjectName(QString::fromUtf8("gridLayout_3"));
        gridLayout_3->setHorizontalSpacing(4);
        gridLayout_3->setVerticalSpacing(6);
        label_R = new QLabel(frame_11);
        label_R->setObjectName(QString::fromUtf8("label_R"));
        label_R->setAlignment(Qt::AlignCenter);

        gridLayout_3->addWidget(label_R, 0, 0, 1, 1);

        lineEdit_R = new QLineEdit(frame_11);
        lineEdit_R->setObjectName(QString::fromUtf8("lineEdit_R"));
        lineEdit_R->setMaximumSize(QSize(16777215, 16));
        lineEdit_R->setMaxLength(3);

        gridLayout_3->addWidget(lineEdit_R, 0, 1, 1, 1);

        label_G = new QLabel(frame_11);
        label_G->setObjectName(QString::fromUtf8("label_G"));
        label_G->setAlignment(Qt::AlignCenter);

        gridLayout_3->addWidget(label_G, 1, 0, 1, 1);

        lineEdit_G = new QLineEdit(frame_11);
        lineEdit_G->setObjectName(QString::fromUtf8("lineEdit_G"));
        lineEdit_G->setMaximumSize(QSize(16777215, 16));
        lineEdit_G->setMaxLength(3);

        gridLayout_3->addWidget(lineEdit_G, 1, 1, 1, 1);

        label_B = new QLabel(frame_11);
        label_B->setObjectName(QString::fromUtf8("label_B"));
        label_B->setAlignment(Qt::AlignCenter);

        gridLayout_3->addWidget(label_B, 2, 0, 1, 1);

        lineEdit_B = new QLineEdit(frame_11);
        lineEdit_B->setObjectName(QString::fromUtf8("lineEdit_B"));
        lineEdit_B->setMaximumSize(QSize(16777215, 16));
        lineEdit_B->setMaxLength(3);

        gridLayout_3->addWidget(lineEdit_B, 2, 1, 1, 1);


        verticalLayout_5->addLayout(gridLayout_3);

        verticalSpacer_6 = new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);

        verticalLayout_5->addItem(verticalSpacer_6);


        horizontalLayout_5->addWidget(frame_11);


        verticalLayout_6->addWidget(frame_8);


        horizontalLayout_13->addWidget(frame_C);

        frame_D = new QFrame(frame_Bottom);
        frame_D->setObjectName(QString::fromUtf8("frame_D"));
        frame_D->setFrameShape(QFrame::StyledPanel);
        frame_D->setFrameShadow(QFrame::Raised);
        frame_D->setMinimumSize(QSize(210, 0));
        frame_D->setMaximumSize(QSize(210, 16777215));
        verticalLayout_7 = new QVBoxLayout(frame_D);
        verticalLayout_7->setSpacing(0);
        verticalLayout_7->setObjectName(QString::fromUtf8("verticalLayout_7"));
        verticalLayout_7->setContentsMargins(40, 0, 0, 4);
        frame_14 = new QFrame(frame_D);
        frame_14->setObjectName(QString::fromUtf8("frame_14"));
        frame_14->setFrameShape(QFrame::StyledPanel);
        frame_14->setFrameShadow(QFrame::Raised);
        frame_14->setMaximumSize(QSize(16777215, 30));
        horizontalLayout_8 = new QHBoxLayout(frame_14);
        horizontalLayout_8->setSpacing(6);
        horizontalLayout_8->setObjectName(QString::fromUtf8("horizontalLayout_8"));
        horizontalLayout_8->setContentsMargins(0, 0, 0, 0);
        label_23 = new QLabel(frame_14);
        label_23->setObjectName(QString::fromUtf8("label_23"));
        label_23->setMaximumSize(QSize(16777215, 30));

        horizontalLayout_8->addWidget(label_23);


        verticalLayout_7->addWidget(frame_14);

        frame_CustomLight = new QFrame(frame_D);
        frame_CustomLight->setObjectName(QString::fromUtf8("frame_CustomLight"));
        frame_CustomLight->setFrameShape(QFrame::StyledPanel);
        frame_CustomLight->setFrameShadow(QFrame::Raised);
        frame_CustomLight->setMinimumSize(QSize(0, 50));
        frame_CustomLight->setStyleSheet(QString::fromUtf8("QFrame#frame_CustomLight{border: none;}\n"
"QCheckBox{color: rgb(175, 175, 175); font: 75 12pt \"\345\276\256\350\275\257\351\233\205\351\273\221\";}\n"
"QCheckBox:checked{color: rgb(255, 49, 53);}\n"
"QCheckBox::indicator{width: 13px; height: 13px;}\n"
"QCheckBox::indicator:unchecked{image: url(:/images/publicIco/checkBoxDef.png);}\n"
"QCheckBox::indicator:checked{image: url(:/images/publicIco/checkBoxSel.png);}"));
        verticalLayout_40 = new QVBoxLayout(frame_CustomLight);
        verticalLayout_40->setSpacing(0);
        verticalLayout_40->setObjectName(QString::fromUtf8("verticalLayout_40"));
        verticalLayout_40->setContentsMargins(6, 0, 0, 0);
        widget_4 = new QWidget(frame_CustomLight);
        widget_4->setObjectName(QString::fromUtf8("widget_4"));
        widget_4->setStyleSheet(QString::fromUtf8("QScrollBar:vertical{width: 4px; background: transparent; margin-top: 3px; margin-bottom: 3px;}\n"
"QScrollBar::handle:vertical{background: rgba(0, 0, 0, 20%); min-height: 20px; border-radius: 1px;}\n"
"QScrollBar::handle:vertical:hover{background: rgba(0, 0, 0, 30%);}\n"
"QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical{height: 0px;}\n"
"QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical{background: rgb(35, 35, 35); border-radius: 4px;}"));
        verticalLayout_38 = new QVBoxLayout(widget_4);
        verticalLayout_38->setSpacing(0);
        verticalLayout_38->setObjectName(QString::fromUtf8("verticalLayout_38"));
        verticalLayout_38->setContentsMargins(0, 0, 0, 0);
        scrollArea_3 = new QScrollArea(widget_4);
        scrollArea_3->setObjectName(QString::fromUtf8("scrollArea_3"));
        scrollArea_3->setFocusPolicy(Qt::WheelFocus);
        scrollArea_3->setAutoFillBackground(false);
        scrollArea_3->setFrameShape(QFrame::NoFrame);
        scrollArea_3->setLineWidth(0);
        scrollArea_3->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        scrollArea_3->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scrollArea_3->setWidgetResizable(true);
        scrollAreaWidgetContents_3 = new QWidget();
        scrollAreaWidgetContents_3->setObjectName(QString::fromUtf8("scrollAreaWidgetContents_3"));
        scrollAreaWidgetContents_3->setGeometry(QRect(0, 0, 162, 189));
        scrollAreaWidgetContents_3->setStyleSheet(QString::fromUtf8("QWidget#scrollAreaWidgetContents_3{background-color: rgb(26, 27, 49);}"));
        verticalLayout_39 = new QVBoxLayout(scrollAreaWidgetContents_3);
        verticalLayout_39->setSpacing(0);
        verticalLayout_39->setObjectName(QString::fromUtf8("verticalLayout_39"));
        verticalLayout_39->setContentsMargins(0, 0, 0, 0);
        verticalSpacer_7 = new QSpacerItem(20, 337, QSizePolicy::Minimum, QSizePolicy::Expanding);

        verticalLayout_39->addItem(verticalSpacer_7);

        scrollArea_3->setWidget(scrollAreaWidgetContents_3);

        verticalLayout_38->addWidget(scrollArea_3);


        verticalLayout_40->addWidget(widget_4);


        verticalLayout_7->addWidget(frame_CustomLight);


        horizontalLayout_13->addWidget(frame_D);

        horizontalSpacer_8 = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);

        horizontalLayout_13->addItem(horizontalSpacer_8);


        verticalLayout_2->addWidget(frame_Bottom);


        verticalLayout->addWidget(frame_Bg02);


        retranslateUi(DLightsConfigPage);

        stackedWidget->setCurrentIndex(0);


        QMetaObject::connectSlotsByName(DLightsConfigPage);
    } // setupUi

    void retranslateUi(QWidget *DLightsConfigPage)
    {
        DLightsConfigPage->setWindowTitle(QCoreApplication::translate("DLightsConfigPage", "DLightsConfigPage", nullptr));
        label->setText(QCoreApplication::translate("DLightsConfigPage", "Type:", nullptr));
        label_24->setText(QCoreApplication::translate("DLightsConfigPage", "Brightness:", nullptr));
        label_25->setText(QCoreApplication::translate("DLightsConfigPage", "Speed:", nullptr));
        label_26->setText(QCoreApplication::translate("DLightsConfigPage", "Direction:", nullptr));
        toolButton_LightSelectTypeChanged->setText(QCoreApplication::translate("DLightsConfigPage", "...", nullptr));
        label_LightMode->setText(QCoreApplication::translate("DLightsConfigPage", "Light mode", nullptr));
        label_2->setText(QCoreApplication::translate("DLightsConfigPage", "Full color", nullptr));
        label_3->setText(QCoreApplication::translate("DLightsConfigPage", "Top color", nullptr));
        label_4->setText(QCoreApplication::translate("DLightsConfigPage", "Bottom color", nullptr));
        label_R->setText(QCoreApplication::translate("DLightsConfigPage", "R", nullptr));
        lineEdit_R->setText(QCoreApplication::translate("DLightsConfigPage", "0", nullptr));
        label_G->setText(QCoreApplication::translate("DLightsConfigPage", "G", nullptr));
        lineEdit_G->setText(QCoreApplication::translate("DLightsConfigPage", "255", nullptr));
        label_B->setText(QCoreApplication::translate("DLightsConfigPage", "B", nullptr));
        lineEdit_B->setText(QCoreApplication::translate("DLightsConfigPage", "0", nullptr));
        label_23->setText(QCoreApplication::translate("DLightsConfigPage", "Custom light", nullptr));
    } // retranslateUi

};

namespace Ui {
    class DLightsConfigPage: public Ui_DLightsConfigPage {};
} // namespace Ui

QT_END_NAMESPACE

#endif // UI_DLIGHTSCONFIGPAGE_H
