/********************************************************************************
** Form generated from reading UI file 'DCustomKeysPage.ui'
**
** Created by: Qt User Interface Compiler version 5.15.8
**
** WARNING! All changes made in this file will be lost when recompiling UI file!
********************************************************************************/

#ifndef UI_DCUSTOMKEYSPAGE_H
#define UI_DCUSTOMKEYSPAGE_H

#include <QtCore/QVariant>
#include <QtGui/QIcon>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>
#include <QtWidgets/QWidget>

QT_BEGIN_NAMESPACE

class Ui_DCustomKeysPage
{
public:
    QVBoxLayout *verticalLayout;
    QFrame *frame_Bg01;
    QVBoxLayout *verticalLayout_2;
    QFrame *frame_Top;
    QHBoxLayout *horizontalLayout;
    QFrame *frame;
    QHBoxLayout *horizontalLayout_2;
    QLabel *label;
    QFrame *frame_2;
    QHBoxLayout *horizontalLayout_3;
    QToolButton *toolButton_Default;
    QToolButton *toolButton_RemapKey;
    QToolButton *toolButton_SeniorKeys;
    QToolButton *toolButton_CombinationKey;
    QFrame *frame_Line;
    QHBoxLayout *horizontalLayout_Line;
    QToolButton *toolButton_Macro;
    QToolButton *toolButton_Mouse;
    QToolButton *toolButton_Text;
    QToolButton *toolButton_Disable;
    QToolButton *toolButton_Multimedia;
    QToolButton *toolButton_Shortcuts;
    QToolButton *toolButton_SwitchProfile;
    QToolButton *toolButton_OpenApp;
    QToolButton *toolButton_KBLightAbout;
    QToolButton *toolButton_SideLightAbout;
    QToolButton *toolButton_KeyConfigFunction;
    QSpacerItem *horizontalSpacer_Buttons;
    QFrame *frame_Bottom;
    QHBoxLayout *horizontalLayout_Bottom;
    QFrame *frame_3;
    QVBoxLayout *verticalLayout_3;
    QLabel *label_2;
    QSpacerItem *verticalSpacer_Function;
    QFrame *frame_4;
    QVBoxLayout *verticalLayout_4;
    QStackedWidget *stackedWidget_Customize;
    QWidget *page_Default;
    QVBoxLayout *verticalLayout_page_Default;
    QWidget *page_Macro;
    QVBoxLayout *verticalLayout_page_Macro;
    QWidget *page_RemapKey;
    QVBoxLayout *verticalLayout_page_RemapKey;
    QWidget *page_Mouse;
    QVBoxLayout *verticalLayout_page_Mouse;
    QWidget *page_Text;
    QVBoxLayout *verticalLayout_page_Text;
    QWidget *page_Disable;
    QVBoxLayout *verticalLayout_page_Disable;
    QWidget *page_Multimedia;
    QVBoxLayout *verticalLayout_page_Multimedia;
    QWidget *page_CombinationKey;
    QVBoxLayout *verticalLayout_page_CombinationKey;
    QWidget *page_Shortcuts;
    QVBoxLayout *verticalLayout_page_Shortcuts;
    QWidget *page_SwitchProfile;
    QVBoxLayout *verticalLayout_page_SwitchProfile;
    QWidget *page_OpenApp;
    QVBoxLayout *verticalLayout_page_OpenApp;
    QWidget *page_KeyboardLightAbout;
    QVBoxLayout *verticalLayout_page_KeyboardLightAbout;
    QWidget *page_SideLightAbout;
    QVBoxLayout *verticalLayout_page_SideLightAbout;
    QWidget *page_KeyConfigFunctionAbout;
    QVBoxLayout *verticalLayout_page_KeyConfigFunctionAbout;
    QWidget *page_SeniorKeysBind;
    QVBoxLayout *verticalLayout_page_SeniorKeysBind;
    QFrame *frame_5;
    QVBoxLayout *verticalLayout_5;
    QLabel *label_3;
    QLabel *label_KeyChar;
    QFrame *frame_8;
    QHBoxLayout *horizontalLayout_8;
    QPushButton *pushButton_DefaultLayer;
    QPushButton *pushButton_FnLayer;
    QSpacerItem *verticalSpacer_Key;
    QFrame *frame_9;
    QHBoxLayout *horizontalLayout_9;
    QLabel *label_Loading;
    QFrame *frame_7;
    QHBoxLayout *horizontalLayout_7;
    QPushButton *pushButton_Download;

    void setupUi(QWidget *DCustomKeysPage)
    {
        if (DCustomKeysPage->objectName().isEmpty())
            DCustomKeysPage->setObjectName(QString::fromUtf8("DCustomKeysPage"));
        DCustomKeysPage->resize(1097, 250);
        DCustomKeysPage->setMinimumSize(QSize(0, 250));
        verticalLayout = new QVBoxLayout(DCustomKeysPage);
        verticalLayout->setSpacing(0);
        verticalLayout->setObjectName(QString::fromUtf8("verticalLayout"));
        verticalLayout->setContentsMargins(0, 0, 0, 0);
        frame_Bg01 = new QFrame(DCustomKeysPage);
        frame_Bg01->setObjectName(QString::fromUtf8("frame_Bg01"));
        frame_Bg01->setFrameShape(QFrame::NoFrame);
        frame_Bg01->setFrameShadow(QFrame::Plain);
        verticalLayout_2 = new QVBoxLayout(frame_Bg01);
        verticalLayout_2->setSpacing(6);
        verticalLayout_2->setObjectName(QString::fromUtf8("verticalLayout_2"));
        verticalLayout_2->setContentsMargins(8, 8, 8, 8);
        frame_Top = new QFrame(frame_Bg01);
        frame_Top->setObjectName(QString::fromUtf8("frame_Top"));
        frame_Top->setMaximumSize(QSize(16777215, 50));
        frame_Top->setFrameShape(QFrame::NoFrame);
        frame_Top->setFrameShadow(QFrame::Plain);
        horizontalLayout = new QHBoxLayout(frame_Top);
        horizontalLayout->setSpacing(6);
        horizontalLayout->setObjectName(QString::fromUtf8("horizontalLayout"));
        horizontalLayout->setContentsMargins(0, 0, 0, 0);
        frame = new QFrame(frame_Top);
        frame->setObjectName(QString::fromUtf8("frame"));
        frame->setMinimumSize(QSize(110, 0));
        frame->setMaximumSize(QSize(110, 16777215));
        frame->setFrameShape(QFrame::NoFrame);
        frame->setFrameShadow(QFrame::Plain);
        horizontalLayout_2 = new QHBoxLayout(frame);
        horizontalLayout_2->setSpacing(0);
        horizontalLayout_2->setObjectName(QString::fromUtf8("horizontalLayout_2"));
        horizontalLayout_2->setContentsMargins(0, 0, 0, 0);
        label = new QLabel(frame);
        label->setObjectName(QString::fromUtf8("label"));
        label->setAlignment(Qt::AlignLeading|Qt::AlignLeft|Qt::AlignVCenter);

        horizontalLayout_2->addWidget(label);


        horizontalLayout->addWidget(frame);

        frame_2 = new QFrame(frame_Top);
        frame_2->setObjectName(QString::fromUtf8("frame_2"));
        frame_2->setMinimumSize(QSize(0, 32));
        frame_2->setFrameShape(QFrame::NoFrame);
        frame_2->setFrameShadow(QFrame::Plain);
        horizontalLayout_3 = new QHBoxLayout(frame_2);
        horizontalLayout_3->setSpacing(8);
        horizontalLayout_3->setObjectName(QString::fromUtf8("horizontalLayout_3"));
        horizontalLayout_3->setContentsMargins(6, 6, 6, 6);
        toolButton_Default = new QToolButton(frame_2);
        toolButton_Default->setObjectName(QString::fromUtf8("toolButton_Default"));
        toolButton_Default->setMinimumSize(QSize(20, 20));
        toolButton_Default->setMaximumSize(QSize(20, 20));
        toolButton_Default->setCursor(QCursor(Qt::PointingHandCursor));
        toolButton_Default->setCheckable(true);
        toolButton_Default->setChecked(true);

        horizontalLayout_3->addWidget(toolButton_Default);

        toolButton_RemapKey = new QToolButton(frame_2);
        toolButton_RemapKey->setObjectName(QString::fromUtf8("toolButton_RemapKey"));
        toolButton_RemapKey->setMinimumSize(QSize(20, 20));
        toolButton_RemapKey->setMaximumSize(QSize(20, 20));
        toolButton_RemapKey->setCursor(QCursor(Qt::PointingHandCursor));
        toolButton_RemapKey->setCheckable(true);

        horizontalLayout_3->addWidget(toolButton_RemapKey);

        toolButton_SeniorKeys = new QToolButton(frame_2);
        toolButton_SeniorKeys->setObjectName(QString::fromUtf8("toolButton_SeniorKeys"));
        toolButton_SeniorKeys->setMinimumSize(QSize(20, 20));
        toolButton_SeniorKeys->setMaximumSize(QSize(20, 20));
        toolButton_SeniorKeys->setCursor(QCursor(Qt::PointingHandCursor));
        toolButton_SeniorKeys->setCheckable(true);

        horizontalLayout_3->addWidget(toolButton_SeniorKeys);

        toolButton_CombinationKey = new QToolButton(frame_2);
        toolButton_CombinationKey->setObjectName(QString::fromUtf8("toolButton_CombinationKey"));
        toolButton_CombinationKey->setMinimumSize(QSize(20, 20));
        toolButton_CombinationKey->setMaximumSize(QSize(20, 20));
        toolButton_CombinationKey->setCursor(QCursor(Qt::PointingHandCursor));
        toolButton_CombinationKey->setCheckable(true);

        horizontalLayout_3->addWidget(toolButton_CombinationKey);

        frame_Line = new QFrame(frame_2);
        frame_Line->setObjectName(QString::fromUtf8("frame_Line"));
        frame_Line->setFrameShape(QFrame::NoFrame);
        frame_Line->setFrameShadow(QFrame::Plain);
        horizontalLayout_Line = new QHBoxLayout(frame_Line);
        horizontalLayout_Line->setSpacing(0);
        horizontalLayout_Line->setObjectName(QString::fromUtf8("horizontalLayout_Line"));
        horizontalLayout_Line->setContentsMargins(8, 0, 0, 0);
        toolButton_Macro = new QToolButton(frame_Line);
        toolButton_Macro->setObjectName(QString::fromUtf8("toolButton_Macro"));
        toolButton_Macro->setMinimumSize(QSize(20, 20));
        toolButton_Macro->setMaximumSize(QSize(20, 20));
        toolButton_Macro->setCursor(QCursor(Qt::PointingHandCursor));
        toolButton_Macro->setCheckable(true);

        horizontalLayout_Line->addWidget(toolButton_Macro);


        horizontalLayout_3->addWidget(frame_Line);

        toolButton_Mouse = new QToolButton(frame_2);
        toolButton_Mouse->setObjectName(QString::fromUtf8("toolButton_Mouse"));
        toolButton_Mouse->setMinimumSize(QSize(20, 20));
        toolButton_Mouse->setMaximumSize(QSize(20, 20));
        toolButton_Mouse->setCursor(QCursor(Qt::PointingHandCursor));
        toolButton_Mouse->setCheckable(true);

        horizontalLayout_3->addWidget(toolButton_Mouse);

        toolButton_Text = new QToolButton(frame_2);
        toolButton_Text->setObjectName(QString::fromUtf8("toolButton_Text"));
        toolButton_Text->setMinimumSize(QSize(20, 20));
        toolButton_Text->setMaximumSize(QSize(20, 20));
        toolButton_Text->setCursor(QCursor(Qt::PointingHandCursor));
        toolButton_Text->setCheckable(true);

        horizontalLayout_3->addWidget(toolButton_Text);

        toolButton_Disable = new QToolButton(frame_2);
        toolButton_Disable->setObjectName(QString::fromUtf8("toolButton_Disable"));
        toolButton_Disable->setMinimumSize(QSize(20, 20));
        toolButton_Disable->setMaximumSize(QSize(20, 20));
        toolButton_Disable->setCursor(QCursor(Qt::PointingHandCursor));
        toolButton_Disable->setCheckable(true);

        horizontalLayout_3->addWidget(toolButton_Disable);

        toolButton_Multimedia = new QToolButton(frame_2);
        toolButton_Multimedia->setObjectName(QString::fromUtf8("toolButton_Multimedia"));
        toolButton_Multimedia->setMinimumSize(QSize(20, 20));
        toolButton_Multimedia->setMaximumSize(QSize(20, 20));
        toolButton_Multimedia->setCursor(QCursor(Qt::PointingHandCursor));
        toolButton_Multimedia->setCheckable(true);

        horizontalLayout_3->addWidget(toolButton_Multimedia);

        toolButton_Shortcuts = new QToolButton(frame_2);
        toolButton_Shortcuts->setObjectName(QString::fromUtf8("toolButton_Shortcuts"));
        toolButton_Shortcuts->setMinimumSize(QSize(20, 20));
        toolButton_Shortcuts->setMaximumSize(QSize(20, 20));
        toolButton_Shortcuts->setCursor(QCursor(Qt::PointingHandCursor));
        toolButton_Shortcuts->setCheckable(true);

        horizontalLayout_3->addWidget(toolButton_Shortcuts);

        toolButton_SwitchProfile = new QToolButton(frame_2);
        toolButton_SwitchProfile->setObjectName(QString::fromUtf8("toolButton_SwitchProfile"));
        toolButton_SwitchProfile->setMinimumSize(QSize(20, 20));
        toolButton_SwitchProfile->setMaximumSize(QSize(20, 20));
        toolButton_SwitchProfile->setCursor(QCursor(Qt::PointingHandCursor));
        toolButton_SwitchProfile->setCheckable(true);

        horizontalLayout_3->addWidget(toolButton_SwitchProfile);

        toolButton_OpenApp = new QToolButton(frame_2);
        toolButton_OpenApp->setObjectName(QString::fromUtf8("toolButton_OpenApp"));
        toolButton_OpenApp->setMinimumSize(QSize(20, 20));
        toolButton_OpenApp->setMaximumSize(QSize(20, 20));
        toolButton_OpenApp->setCursor(QCursor(Qt::PointingHandCursor));
        toolButton_OpenApp->setCheckable(true);

        horizontalLayout_3->addWidget(toolButton_OpenApp);

        toolButton_KBLightAbout = new QToolButton(frame_2);
        toolButton_KBLightAbout->setObjectName(QString::fromUtf8("toolButton_KBLightAbout"));
        toolButton_KBLightAbout->setMinimumSize(QSize(20, 20));
        toolButton_KBLightAbout->setMaximumSize(QSize(20, 20));
        toolButton_KBLightAbout->setCursor(QCursor(Qt::PointingHandCursor));
        toolButton_KBLightAbout->setCheckable(true);

        horizontalLayout_3->addWidget(toolButton_KBLightAbout);

        toolButton_SideLightAbout = new QToolButton(frame_2);
        toolButton_SideLightAbout->setObjectName(QString::fromUtf8("toolButton_SideLightAbout"));
        toolButton_SideLightAbout->setMinimumSize(QSize(20, 20));
        toolButton_SideLightAbout->setMaximumSize(QSize(20, 20));
        toolButton_SideLightAbout->setCursor(QCursor(Qt::PointingHandCursor));
        toolButton_SideLightAbout->setCheckable(true);

        horizontalLayout_3->addWidget(toolButton_SideLightAbout);

        toolButton_KeyConfigFunction = new QToolButton(frame_2);
        toolButton_KeyConfigFunction->setObjectName(QString::fromUtf8("toolButton_KeyConfigFunction"));
        toolButton_KeyConfigFunction->setMinimumSize(QSize(20, 20));
        toolButton_KeyConfigFunction->setMaximumSize(QSize(20, 20));
        toolButton_KeyConfigFunction->setCursor(QCursor(Qt::PointingHandCursor));
        toolButton_KeyConfigFunction->setCheckable(true);

        horizontalLayout_3->addWidget(toolButton_KeyConfigFunction);

        horizontalSpacer_Buttons = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);

        horizontalLayout_3->addItem(horizontalSpacer_Buttons);


        horizontalLayout->addWidget(frame_2);


        verticalLayout_2->addWidget(frame_Top);

        frame_Bottom = new QFrame(frame_Bg01);
        frame_Bottom->setObjectName(QString::fromUtf8("frame_Bottom"));
        frame_Bottom->setFrameShape(QFrame::NoFrame);
        frame_Bottom->setFrameShadow(QFrame::Plain);
        horizontalLayout_Bottom = new QHBoxLayout(frame_Bottom);
        horizontalLayout_Bottom->setSpacing(6);
        horizontalLayout_Bottom->setObjectName(QString::fromUtf8("horizontalLayout_Bottom"));
        horizontalLayout_Bottom->setContentsMargins(0, 0, 0, 0);
        frame_3 = new QFrame(frame_Bottom);
        frame_3->setObjectName(QString::fromUtf8("frame_3"));
        frame_3->setMinimumSize(QSize(110, 0));
        frame_3->setMaximumSize(QSize(110, 16777215));
        frame_3->setFrameShape(QFrame::NoFrame);
        frame_3->setFrameShadow(QFrame::Plain);
        verticalLayout_3 = new QVBoxLayout(frame_3);
        verticalLayout_3->setSpacing(0);
        verticalLayout_3->setObjectName(QString::fromUtf8("verticalLayout_3"));
        verticalLayout_3->setContentsMargins(0, 0, 0, 0);
        label_2 = new QLabel(frame_3);
        label_2->setObjectName(QString::fromUtf8("label_2"));
        label_2->setAlignment(Qt::AlignLeading|Qt::AlignLeft|Qt::AlignTop);

        verticalLayout_3->addWidget(label_2);

        verticalSpacer_Function = new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);

        verticalLayout_3->addItem(verticalSpacer_Function);


        horizontalLayout_Bottom->addWidget(frame_3);

        frame_4 = new QFrame(frame_Bottom);
        frame_4->setObjectName(QString::fromUtf8("frame_4"));
        frame_4->setMinimumSize(QSize(600, 0));
        frame_4->setMaximumSize(QSize(600, 16777215));
        frame_4->setFrameShape(QFrame::NoFrame);
        frame_4->setFrameShadow(QFrame::Plain);
        verticalLayout_4 = new QVBoxLayout(frame_4);
        verticalLayout_4->setSpacing(0);
        verticalLayout_4->setObjectName(QString::fromUtf8("verticalLayout_4"));
        verticalLayout_4->setContentsMargins(5, 5, 5, 5);
        stackedWidget_Customize = new QStackedWidget(frame_4);
        stackedWidget_Customize->setObjectName(QString::fromUtf8("stackedWidget_Customize"));
        page_Default = new QWidget();
        page_Default->setObjectName(QString::fromUtf8("page_Default"));
        verticalLayout_page_Default = new QVBoxLayout(page_Default);
        verticalLayout_page_Default->setSpacing(3);
        verticalLayout_page_Default->setObjectName(QString::fromUtf8("verticalLayout_page_Default"));
        verticalLayout_page_Default->setContentsMargins(3, 3, 3, 3);
        stackedWidget_Customize->addWidget(page_Default);
        page_Macro = new QWidget();
        page_Macro->setObjectName(QString::fromUtf8("page_Macro"));
        verticalLayout_page_Macro = new QVBoxLayout(page_Macro);
        verticalLayout_page_Macro->setSpacing(3);
        verticalLayout_page_Macro->setObjectName(QString::fromUtf8("verticalLayout_page_Macro"));
        verticalLayout_page_Macro->setContentsMargins(3, 3, 3, 3);
        stackedWidget_Customize->addWidget(page_Macro);
        page_RemapKey = new QWidget();
        page_RemapKey->setObjectName(QString::fromUtf8("page_RemapKey"));
        verticalLayout_page_RemapKey = new QVBoxLayout(page_RemapKey);
        verticalLayout_page_RemapKey->setSpacing(3);
        verticalLayout_page_RemapKey->setObjectName(QString::fromUtf8("verticalLayout_page_RemapKey"));
        verticalLayout_page_RemapKey->setContentsMargins(3, 3, 3, 3);
        stackedWidget_Customize->addWidget(page_RemapKey);
        page_Mouse = new QWidget();
        page_Mouse->setObjectName(QString::fromUtf8("page_Mouse"));
        verticalLayout_page_Mouse = new QVBoxLayout(page_Mouse);
        verticalLayout_page_Mouse->setSpacing(3);
        verticalLayout_page_Mouse->setObjectName(QString::fromUtf8("verticalLayout_page_Mouse"));
        verticalLayout_page_Mouse->setContentsMargins(3, 3, 3, 3);
        stackedWidget_Customize->addWidget(page_Mouse);
        page_Text = new QWidget();
        page_Text->setObjectName(QString::fromUtf8("page_Text"));
        verticalLayout_page_Text = new QVBoxLayout(page_Text);
        verticalLayout_page_Text->setSpacing(3);
        verticalLayout_page_Text->setObjectName(QString::fromUtf8("verticalLayout_page_Text"));
        verticalLayout_page_Text->setContentsMargins(3, 3, 3, 3);
        stackedWidget_Customize->addWidget(page_Text);
        page_Disable = new QWidget();
        page_Disable->setObjectName(QString::fromUtf8("page_Disable"));
        verticalLayout_page_Disable = new QVBoxLayout(page_Disable);
        verticalLayout_page_Disable->setSpacing(3);
        verticalLayout_page_Disable->setObjectName(QString::fromUtf8("verticalLayout_page_Disable"));
        verticalLayout_page_Disable->setContentsMargins(3, 3, 3, 3);
        stackedWidget_Customize->addWidget(page_Disable);
        page_Multimedia = new QWidget();
        page_Multimedia->setObjectName(QString::fromUtf8("page_Multimedia"));
        verticalLayout_page_Multimedia = new QVBoxLayout(page_Multimedia);
        verticalLayout_page_Multimedia->setSpacing(3);
        verticalLayout_page_Multimedia->setObjectName(QString::fromUtf8("verticalLayout_page_Multimedia"));
        verticalLayout_page_Multimedia->setContentsMargins(3, 3, 3, 3);
        stackedWidget_Customize->addWidget(page_Multimedia);
        page_CombinationKey = new QWidget();
        page_CombinationKey->setObjectName(QString::fromUtf8("page_CombinationKey"));
        verticalLayout_page_CombinationKey = new QVBoxLayout(page_CombinationKey);
        verticalLayout_page_CombinationKey->setSpacing(3);
        verticalLayout_page_CombinationKey->setObjectName(QString::fromUtf8("verticalLayout_page_CombinationKey"));
        verticalLayout_page_CombinationKey->setContentsMargins(3, 3, 3, 3);
        stackedWidget_Customize->addWidget(page_CombinationKey);
        page_Shortcuts = new QWidget();
        page_Shortcuts->setObjectName(QString::fromUtf8("page_Shortcuts"));
        verticalLayout_page_Shortcuts = new QVBoxLayout(page_Shortcuts);
        verticalLayout_page_Shortcuts->setSpacing(3);
        verticalLayout_page_Shortcuts->setObjectName(QString::fromUtf8("verticalLayout_page_Shortcuts"));
        verticalLayout_page_Shortcuts->setContentsMargins(3, 3, 3, 3);
        stackedWidget_Customize->addWidget(page_Shortcuts);
        page_SwitchProfile = new QWidget();
        page_SwitchProfile->setObjectName(QString::fromUtf8("page_SwitchProfile"));
        verticalLayout_page_SwitchProfile = new QVBoxLayout(page_SwitchProfile);
        verticalLayout_page_SwitchProfile->setSpacing(3);
        verticalLayout_page_SwitchProfile->setObjectName(QString::fromUtf8("verticalLayout_page_SwitchProfile"));
        verticalLayout_page_SwitchProfile->setContentsMargins(3, 3, 3, 3);
        stackedWidget_Customize->addWidget(page_SwitchProfile);
        page_OpenApp = new QWidget();
        page_OpenApp->setObjectName(QString::fromUtf8("page_OpenApp"));
        verticalLayout_page_OpenApp = new QVBoxLayout(page_OpenApp);
        verticalLayout_page_OpenApp->setSpacing(3);
        verticalLayout_page_OpenApp->setObjectName(QString::fromUtf8("verticalLayout_page_OpenApp"));
        verticalLayout_page_OpenApp->setContentsMargins(3, 3, 3, 3);
        stackedWidget_Customize->addWidget(page_OpenApp);
        page_KeyboardLightAbout = new QWidget();
        page_KeyboardLightAbout->setObjectName(QString::fromUtf8("page_KeyboardLightAbout"));
        verticalLayout_page_KeyboardLightAbout = new QVBoxLayout(page_KeyboardLightAbout);
        verticalLayout_page_KeyboardLightAbout->setSpacing(3);
        verticalLayout_page_KeyboardLightAbout->setObjectName(QString::fromUtf8("verticalLayout_page_KeyboardLightAbout"));
        verticalLayout_page_KeyboardLightAbout->setContentsMargins(3, 3, 3, 3);
        stackedWidget_Customize->addWidget(page_KeyboardLightAbout);
        page_SideLightAbout = new QWidget();
        page_SideLightAbout->setObjectName(QString::fromUtf8("page_SideLightAbout"));
        verticalLayout_page_SideLightAbout = new QVBoxLayout(page_SideLightAbout);
        verticalLayout_page_SideLightAbout->setSpacing(3);
        verticalLayout_page_SideLightAbout->setObjectName(QString::fromUtf8("verticalLayout_page_SideLightAbout"));
        verticalLayout_page_SideLightAbout->setContentsMargins(3, 3, 3, 3);
        stackedWidget_Customize->addWidget(page_SideLightAbout);
        page_KeyConfigFunctionAbout = new QWidget();
        page_KeyConfigFunctionAbout->setObjectName(QString::fromUtf8("page_KeyConfigFunctionAbout"));
        verticalLayout_page_KeyConfigFunctionAbout = new QVBoxLayout(page_KeyConfigFunctionAbout);
        verticalLayout_page_KeyConfigFunctionAbout->setSpacing(3);
        verticalLayout_page_KeyConfigFunctionAbout->setObjectName(QString::fromUtf8("verticalLayout_page_KeyConfigFunctionAbout"));
        verticalLayout_page_KeyConfigFunctionAbout->setContentsMargins(3, 3, 3, 3);
        stackedWidget_Customize->addWidget(page_KeyConfigFunctionAbout);
        page_SeniorKeysBind = new QWidget();
        page_SeniorKeysBind->setObjectName(QString::fromUtf8("page_SeniorKeysBind"));
        verticalLayout_page_SeniorKeysBind = new QVBoxLayout(page_SeniorKeysBind);
        verticalLayout_page_SeniorKeysBind->setSpacing(3);
        verticalLayout_page_SeniorKeysBind->setObjectName(QString::fromUtf8("verticalLayout_page_SeniorKeysBind"));
        verticalLayout_page_SeniorKeysBind->setContentsMargins(3, 3, 3, 3);
        stackedWidget_Customize->addWidget(page_SeniorKeysBind);

        verticalLayout_4->addWidget(stackedWidget_Customize);


        horizontalLayout_Bottom->addWidget(frame_4);

        frame_5 = new QFrame(frame_Bottom);
        frame_5->setObjectName(QString::fromUtf8("frame_5"));
        frame_5->setMinimumSize(QSize(200, 0));
        frame_5->setMaximumSize(QSize(200, 16777215));
        frame_5->setFrameShape(QFrame::NoFrame);
        frame_5->setFrameShadow(QFrame::Plain);
        verticalLayout_5 = new QVBoxLayout(frame_5);
        verticalLayout_5->setSpacing(4);
        verticalLayout_5->setObjectName(QString::fromUtf8("verticalLayout_5"));
        verticalLayout_5->setContentsMargins(0, 0, 0, 0);
        label_3 = new QLabel(frame_5);
        label_3->setObjectName(QString::fromUtf8("label_3"));
        label_3->setAlignment(Qt::AlignCenter);

        verticalLayout_5->addWidget(label_3);

        label_KeyChar = new QLabel(frame_5);
        label_KeyChar->setObjectName(QString::fromUtf8("label_KeyChar"));
        label_KeyChar->setAlignment(Qt::AlignCenter);
        label_KeyChar->setMinimumSize(QSize(0, 40));

        verticalLayout_5->addWidget(label_KeyChar);

        frame_8 = new QFrame(frame_5);
        frame_8->setObjectName(QString::fromUtf8("frame_8"));
        frame_8->setMinimumSize(QSize(0, 25));
        frame_8->setFrameShape(QFrame::NoFrame);
        frame_8->setFrameShadow(QFrame::Plain);
        horizontalLayout_8 = new QHBoxLayout(frame_8);
        horizontalLayout_8->setSpacing(6);
        horizontalLayout_8->setObjectName(QString::fromUtf8("horizontalLayout_8"));
        horizontalLayout_8->setContentsMargins(0, 0, 0, 0);
        pushButton_DefaultLayer = new QPushButton(frame_8);
        pushButton_DefaultLayer->setObjectName(QString::fromUtf8("pushButton_DefaultLayer"));
        pushButton_DefaultLayer->setCursor(QCursor(Qt::PointingHandCursor));
        pushButton_DefaultLayer->setCheckable(true);
        pushButton_DefaultLayer->setChecked(true);
        pushButton_DefaultLayer->setMinimumSize(QSize(0, 25));

        horizontalLayout_8->addWidget(pushButton_DefaultLayer);

        pushButton_FnLayer = new QPushButton(frame_8);
        pushButton_FnLayer->setObjectName(QString::fromUtf8("pushButton_FnLayer"));
        pushButton_FnLayer->setCursor(QCursor(Qt::PointingHandCursor));
        pushButton_FnLayer->setCheckable(true);
        pushButton_FnLayer->setMinimumSize(QSize(0, 25));

        horizontalLayout_8->addWidget(pushButton_FnLayer);


        verticalLayout_5->addWidget(frame_8);

        verticalSpacer_Key = new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);

        verticalLayout_5->addItem(verticalSpacer_Key);

        frame_9 = new QFrame(frame_5);
        frame_9->setObjectName(QString::fromUtf8("frame_9"));
        frame_9->setFrameShape(QFrame::NoFrame);
        frame_9->setFrameShadow(QFrame::Plain);
        horizontalLayout_9 = new QHBoxLayout(frame_9);
        horizontalLayout_9->setSpacing(0);
        horizontalLayout_9->setObjectName(QString::fromUtf8("horizontalLayout_9"));
        horizontalLayout_9->setContentsMargins(0, 0, 0, 0);
        label_Loading = new QLabel(frame_9);
        label_Loading->setObjectName(QString::fromUtf8("label_Loading"));
        label_Loading->setAlignment(Qt::AlignCenter);
        label_Loading->setMinimumSize(QSize(140, 20));
        label_Loading->setMaximumSize(QSize(16777215, 20));

        horizontalLayout_9->addWidget(label_Loading);


        verticalLayout_5->addWidget(frame_9);

        frame_7 = new QFrame(frame_5);
        frame_7->setObjectName(QString::fromUtf8("frame_7"));
        frame_7->setFrameShape(QFrame::NoFrame);
        frame_7->setFrameShadow(QFrame::Plain);
        horizontalLayout_7 = new QHBoxLayout(frame_7);
        horizontalLayout_7->setSpacing(0);
        horizontalLayout_7->setObjectName(QString::fromUtf8("horizontalLayout_7"));
        horizontalLayout_7->setContentsMargins(0, 0, 0, 0);
        pushButton_Download = new QPushButton(frame_7);
        pushButton_Download->setObjectName(QString::fromUtf8("pushButton_Download"));
        pushButton_Download->setCursor(QCursor(Qt::PointingHandCursor));
        pushButton_Download->setMinimumSize(QSize(185, 40));
        QIcon icon;
        icon.addFile(QString::fromUtf8(":/images/deviceLed/LightDownSel.png"), QSize(), QIcon::Normal, QIcon::Off);
        pushButton_Download->setIcon(icon);
        pushButton_Download->setIconSize(QSize(20, 20));

        horizontalLayout_7->addWidget(pushButton_Download);


        verticalLayout_5->addWidget(frame_7);


        horizontalLayout_Bottom->addWidget(frame_5);


        verticalLayout_2->addWidget(frame_Bottom);


        verticalLayout->addWidget(frame_Bg01);


        retranslateUi(DCustomKeysPage);

        stackedWidget_Customize->setCurrentIndex(0);


        QMetaObject::connectSlotsByName(DCustomKeysPage);
    } // setupUi

    void retranslateUi(QWidget *DCustomKeysPage)
    {
        DCustomKeysPage->setWindowTitle(QCoreApplication::translate("DCustomKeysPage", "DCustomKeysPage", nullptr));
        label->setText(QCoreApplication::translate("DCustomKeysPage", "Type:", nullptr));
        label_2->setText(QCoreApplication::translate("DCustomKeysPage", "Function:", nullptr));
        label_3->setText(QCoreApplication::translate("DCustomKeysPage", "Key", nullptr));
        label_KeyChar->setText(QCoreApplication::translate("DCustomKeysPage", "Space", nullptr));
        pushButton_DefaultLayer->setText(QCoreApplication::translate("DCustomKeysPage", "Default layer", nullptr));
        pushButton_FnLayer->setText(QCoreApplication::translate("DCustomKeysPage", "FN layer", nullptr));
        label_Loading->setText(QCoreApplication::translate("DCustomKeysPage", "Loading", nullptr));
        pushButton_Download->setText(QCoreApplication::translate("DCustomKeysPage", "Download", nullptr));
    } // retranslateUi

};

namespace Ui {
    class DCustomKeysPage: public Ui_DCustomKeysPage {};
} // namespace Ui

QT_END_NAMESPACE

#endif // UI_DCUSTOMKEYSPAGE_H
