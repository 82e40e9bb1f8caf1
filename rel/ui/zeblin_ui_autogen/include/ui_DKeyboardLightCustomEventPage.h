/********************************************************************************
** Form generated from reading UI file 'DKeyboardLightCustomEventPage.ui'
**
** Created by: Qt User Interface Compiler version 5.15.8
**
** WARNING! All changes made in this file will be lost when recompiling UI file!
********************************************************************************/

#ifndef UI_DKEYBOARDLIGHTCUSTOMEVENTPAGE_H
#define UI_DKEYBOARDLIGHTCUSTOMEVENTPAGE_H

#include <QtCore/QVariant>
#include <QtWidgets/QApplication>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QVBoxLayout>
#include <QtWidgets/QWidget>

QT_BEGIN_NAMESPACE

class Ui_DKeyboardLightCustomEventPage
{
public:
    QVBoxLayout *verticalLayout;
    QLabel *label_4;
    QWidget *widget_4;
    QVBoxLayout *verticalLayout_2;
    QScrollArea *scrollArea;
    QWidget *scrollAreaWidgetContents;
    QVBoxLayout *verticalLayout_3;
    QGridLayout *gridLayout_2;
    QRadioButton *radioButton_OverallLightList;
    QRadioButton *radioButton_InteractionLightList;
    QRadioButton *radioButton_AllLightList;
    QRadioButton *radioButton_StaticMode;
    QRadioButton *radioButton_BrightnessUp;
    QRadioButton *radioButton_BrightnessDown;
    QRadioButton *radioButton_SpeedAdd;
    QRadioButton *radioButton_SpeedLessen;
    QRadioButton *radioButton_DirectionAddOne;
    QRadioButton *radioButton_DirectionLessenOne;
    QRadioButton *radioButton_DirectionLoop;
    QRadioButton *radioButton_FullColor;
    QRadioButton *radioButton_TopColor;
    QRadioButton *radioButton_BottomColor;
    QRadioButton *radioButton_CloseAll;
    QRadioButton *radioButton_CloseBackLight;
    QRadioButton *radioButton_StopBackLight;
    QRadioButton *radioButton_LightRecording;
    QRadioButton *radioButton_IntoCustomLight01;
    QRadioButton *radioButton_IntoCustomLight02;
    QSpacerItem *verticalSpacer;

    void setupUi(QWidget *DKeyboardLightCustomEventPage)
    {
        if (DKeyboardLightCustomEventPage->objectName().isEmpty())
            DKeyboardLightCustomEventPage->setObjectName(QString::fromUtf8("DKeyboardLightCustomEventPage"));
        DKeyboardLightCustomEventPage->resize(530, 297);
        DKeyboardLightCustomEventPage->setStyleSheet(QString::fromUtf8("QRadioButton{color: rgb(158, 158, 158); font: 75 10pt \"Sans Serif\";}\n"
"QRadioButton:checked{color: rgb(255, 143, 31);}\n"
"QRadioButton::indicator:checked{background-color: rgb(255, 143, 31); border-radius: 6px; border: 2px solid white;}\n"
"QLabel{color: rgb(158, 158, 158); font: 75 12pt \"Sans Serif\";}"));
        verticalLayout = new QVBoxLayout(DKeyboardLightCustomEventPage);
        verticalLayout->setObjectName(QString::fromUtf8("verticalLayout"));
        label_4 = new QLabel(DKeyboardLightCustomEventPage);
        label_4->setObjectName(QString::fromUtf8("label_4"));

        verticalLayout->addWidget(label_4);

        widget_4 = new QWidget(DKeyboardLightCustomEventPage);
        widget_4->setObjectName(QString::fromUtf8("widget_4"));
        widget_4->setMinimumSize(QSize(0, 50));
        verticalLayout_2 = new QVBoxLayout(widget_4);
        verticalLayout_2->setSpacing(0);
        verticalLayout_2->setObjectName(QString::fromUtf8("verticalLayout_2"));
        verticalLayout_2->setContentsMargins(0, 0, 0, 0);
        scrollArea = new QScrollArea(widget_4);
        scrollArea->setObjectName(QString::fromUtf8("scrollArea"));
        scrollArea->setFrameShape(QFrame::NoFrame);
        scrollArea->setWidgetResizable(true);
        scrollAreaWidgetContents = new QWidget();
        scrollAreaWidgetContents->setObjectName(QString::fromUtf8("scrollAreaWidgetContents"));
        scrollAreaWidgetContents->setGeometry(QRect(0, 0, 512, 240));
        verticalLayout_3 = new QVBoxLayout(scrollAreaWidgetContents);
        verticalLayout_3->setObjectName(QString::fromUtf8("verticalLayout_3"));
        verticalLayout_3->setContentsMargins(0, 0, 0, 0);
        gridLayout_2 = new QGridLayout();
        gridLayout_2->setSpacing(6);
        gridLayout_2->setObjectName(QString::fromUtf8("gridLayout_2"));
        gridLayout_2->setVerticalSpacing(10);
        radioButton_OverallLightList = new QRadioButton(scrollAreaWidgetContents);
        radioButton_OverallLightList->setObjectName(QString::fromUtf8("radioButton_OverallLightList"));

        gridLayout_2->addWidget(radioButton_OverallLightList, 0, 0, 1, 1);

        radioButton_InteractionLightList = new QRadioButton(scrollAreaWidgetContents);
        radioButton_InteractionLightList->setObjectName(QString::fromUtf8("radioButton_InteractionLightList"));

        gridLayout_2->addWidget(radioButton_InteractionLightList, 0, 1, 1, 1);

        radioButton_AllLightList = new QRadioButton(scrollAreaWidgetContents);
        radioButton_AllLightList->setObjectName(QString::fromUtf8("radioButton_AllLightList"));

        gridLayout_2->addWidget(radioButton_AllLightList, 0, 2, 1, 1);

        radioButton_StaticMode = new QRadioButton(scrollAreaWidgetContents);
        radioButton_StaticMode->setObjectName(QString::fromUtf8("radioButton_StaticMode"));

        gridLayout_2->addWidget(radioButton_StaticMode, 1, 0, 1, 1);

        radioButton_BrightnessUp = new QRadioButton(scrollAreaWidgetContents);
        radioButton_BrightnessUp->setObjectName(QString::fromUtf8("radioButton_BrightnessUp"));

        gridLayout_2->addWidget(radioButton_BrightnessUp, 1, 1, 1, 1);

        radioButton_BrightnessDown = new QRadioButton(scrollAreaWidgetContents);
        radioButton_BrightnessDown->setObjectName(QString::fromUtf8("radioButton_BrightnessDown"));

        gridLayout_2->addWidget(radioButton_BrightnessDown, 1, 2, 1, 1);

        radioButton_SpeedAdd = new QRadioButton(scrollAreaWidgetContents);
        radioButton_SpeedAdd->setObjectName(QString::fromUtf8("radioButton_SpeedAdd"));

        gridLayout_2->addWidget(radioButton_SpeedAdd, 2, 0, 1, 1);

        radioButton_SpeedLessen = new QRadioButton(scrollAreaWidgetContents);
        radioButton_SpeedLessen->setObjectName(QString::fromUtf8("radioButton_SpeedLessen"));

        gridLayout_2->addWidget(radioButton_SpeedLessen, 2, 1, 1, 1);

        radioButton_DirectionAddOne = new QRadioButton(scrollAreaWidgetContents);
        radioButton_DirectionAddOne->setObjectName(QString::fromUtf8("radioButton_DirectionAddOne"));

        gridLayout_2->addWidget(radioButton_DirectionAddOne, 3, 0, 1, 1);

        radioButton_DirectionLessenOne = new QRadioButton(scrollAreaWidgetContents);
        radioButton_DirectionLessenOne->setObjectName(QString::fromUtf8("radioButton_DirectionLessenOne"));

        gridLayout_2->addWidget(radioButton_DirectionLessenOne, 3, 1, 1, 1);

        radioButton_DirectionLoop = new QRadioButton(scrollAreaWidgetContents);
        radioButton_DirectionLoop->setObjectName(QString::fromUtf8("radioButton_DirectionLoop"));

        gridLayout_2->addWidget(radioButton_DirectionLoop, 3, 2, 1, 1);

        radioButton_FullColor = new QRadioButton(scrollAreaWidgetContents);
        radioButton_FullColor->setObjectName(QString::fromUtf8("radioButton_FullColor"));

        gridLayout_2->addWidget(radioButton_FullColor, 4, 0, 1, 1);

        radioButton_TopColor = new QRadioButton(scrollAreaWidgetContents);
        radioButton_TopColor->setObjectName(QString::fromUtf8("radioButton_TopColor"));

        gridLayout_2->addWidget(radioButton_TopColor, 4, 1, 1, 1);

        radioButton_BottomColor = new QRadioButton(scrollAreaWidgetContents);
        radioButton_BottomColor->setObjectName(QString::fromUtf8("radioButton_BottomColor"));

        gridLayout_2->addWidget(radioButton_BottomColor, 4, 2, 1, 1);

        radioButton_CloseAll = new QRadioButton(scrollAreaWidgetContents);
        radioButton_CloseAll->setObjectName(QString::fromUtf8("radioButton_CloseAll"));

        gridLayout_2->addWidget(radioButton_CloseAll, 5, 0, 1, 1);

        radioButton_CloseBackLight = new QRadioButton(scrollAreaWidgetContents);
        radioButton_CloseBackLight->setObjectName(QString::fromUtf8("radioButton_CloseBackLight"));

        gridLayout_2->addWidget(radioButton_CloseBackLight, 5, 1, 1, 1);

        radioButton_StopBackLight = new QRadioButton(scrollAreaWidgetContents);
        radioButton_StopBackLight->setObjectName(QString::fromUtf8("radioButton_StopBackLight"));

        gridLayout_2->addWidget(radioButton_StopBackLight, 5, 2, 1, 1);

        radioButton_LightRecording = new QRadioButton(scrollAreaWidgetContents);
        radioButton_LightRecording->setObjectName(QString::fromUtf8("radioButton_LightRecording"));

        gridLayout_2->addWidget(radioButton_LightRecording, 6, 0, 1, 1);

        radioButton_IntoCustomLight01 = new QRadioButton(scrollAreaWidgetContents);
        radioButton_IntoCustomLight01->setObjectName(QString::fromUtf8("radioButton_IntoCustomLight01"));

        gridLayout_2->addWidget(radioButton_IntoCustomLight01, 6, 1, 1, 1);

        radioButton_IntoCustomLight02 = new QRadioButton(scrollAreaWidgetContents);
        radioButton_IntoCustomLight02->setObjectName(QString::fromUtf8("radioButton_IntoCustomLight02"));

        gridLayout_2->addWidget(radioButton_IntoCustomLight02, 6, 2, 1, 1);


        verticalLayout_3->addLayout(gridLayout_2);

        scrollArea->setWidget(scrollAreaWidgetContents);

        verticalLayout_2->addWidget(scrollArea);


        verticalLayout->addWidget(widget_4);

        verticalSpacer = new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);

        verticalLayout->addItem(verticalSpacer);


        retranslateUi(DKeyboardLightCustomEventPage);

        QMetaObject::connectSlotsByName(DKeyboardLightCustomEventPage);
    } // setupUi

    void retranslateUi(QWidget *DKeyboardLightCustomEventPage)
    {
        DKeyboardLightCustomEventPage->setWindowTitle(QCoreApplication::translate("DKeyboardLightCustomEventPage", "DKeyboardLightCustomEventPage", nullptr));
        label_4->setText(QCoreApplication::translate("DKeyboardLightCustomEventPage", "Keyboard Light", nullptr));
        radioButton_OverallLightList->setText(QCoreApplication::translate("DKeyboardLightCustomEventPage", "Overall light", nullptr));
        radioButton_InteractionLightList->setText(QCoreApplication::translate("DKeyboardLightCustomEventPage", "Interaction light", nullptr));
        radioButton_AllLightList->setText(QCoreApplication::translate("DKeyboardLightCustomEventPage", "All light", nullptr));
        radioButton_StaticMode->setText(QCoreApplication::translate("DKeyboardLightCustomEventPage", "Static", nullptr));
        radioButton_BrightnessUp->setText(QCoreApplication::translate("DKeyboardLightCustomEventPage", "Brightness +", nullptr));
        radioButton_BrightnessDown->setText(QCoreApplication::translate("DKeyboardLightCustomEventPage", "Brightness -", nullptr));
        radioButton_SpeedAdd->setText(QCoreApplication::translate("DKeyboardLightCustomEventPage", "Speed +", nullptr));
        radioButton_SpeedLessen->setText(QCoreApplication::translate("DKeyboardLightCustomEventPage", "Speed -", nullptr));
        radioButton_DirectionAddOne->setText(QCoreApplication::translate("DKeyboardLightCustomEventPage", "Direction +1", nullptr));
        radioButton_DirectionLessenOne->setText(QCoreApplication::translate("DKeyboardLightCustomEventPage", "Direction -1", nullptr));
        radioButton_DirectionLoop->setText(QCoreApplication::translate("DKeyboardLightCustomEventPage", "Direction Loop", nullptr));
        radioButton_FullColor->setText(QCoreApplication::translate("DKeyboardLightCustomEventPage", "Into full color", nullptr));
        radioButton_TopColor->setText(QCoreApplication::translate("DKeyboardLightCustomEventPage", "Top color changed", nullptr));
        radioButton_BottomColor->setText(QCoreApplication::translate("DKeyboardLightCustomEventPage", "Bottom color changed", nullptr));
        radioButton_CloseAll->setText(QCoreApplication::translate("DKeyboardLightCustomEventPage", "Close all", nullptr));
        radioButton_CloseBackLight->setText(QCoreApplication::translate("DKeyboardLightCustomEventPage", "Close back light", nullptr));
        radioButton_StopBackLight->setText(QCoreApplication::translate("DKeyboardLightCustomEventPage", "Stop back light", nullptr));
        radioButton_LightRecording->setText(QCoreApplication::translate("DKeyboardLightCustomEventPage", "Light recording", nullptr));
        radioButton_IntoCustomLight01->setText(QCoreApplication::translate("DKeyboardLightCustomEventPage", "Custom 1", nullptr));
        radioButton_IntoCustomLight02->setText(QCoreApplication::translate("DKeyboardLightCustomEventPage", "Custom 2", nullptr));
    } // retranslateUi

};

namespace Ui {
    class DKeyboardLightCustomEventPage: public Ui_DKeyboardLightCustomEventPage {};
} // namespace Ui

QT_END_NAMESPACE

#endif // UI_DKEYBOARDLIGHTCUSTOMEVENTPAGE_H
