/********************************************************************************
** Form generated from reading UI file 'DSideLightCustomEventPage.ui'
**
** Created by: Qt User Interface Compiler version 5.15.8
**
** WARNING! All changes made in this file will be lost when recompiling UI file!
********************************************************************************/

#ifndef UI_DSIDELIGHTCUSTOMEVENTPAGE_H
#define UI_DSIDELIGHTCUSTOMEVENTPAGE_H

#include <QtCore/QVariant>
#include <QtWidgets/QApplication>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QVBoxLayout>
#include <QtWidgets/QWidget>

QT_BEGIN_NAMESPACE

class Ui_DSideLightCustomEventPage
{
public:
    QVBoxLayout *verticalLayout;
    QLabel *label_12;
    QGridLayout *gridLayout;
    QRadioButton *radioButton_AllLightList;
    QRadioButton *radioButton_OverallLightList;
    QRadioButton *radioButton_InteractionLightList;
    QRadioButton *radioButton_BrightnessUp;
    QRadioButton *radioButton_BrightnessDown;
    QRadioButton *radioButton_SpeedAdd;
    QRadioButton *radioButton_SpeedLessen;
    QRadioButton *radioButton_FullColor;
    QRadioButton *radioButton_TopColor;
    QRadioButton *radioButton_BottomColor;
    QRadioButton *radioButton_CloseSideLight;
    QRadioButton *radioButton_StopSideLight;
    QSpacerItem *verticalSpacer;

    void setupUi(QWidget *DSideLightCustomEventPage)
    {
        if (DSideLightCustomEventPage->objectName().isEmpty())
            DSideLightCustomEventPage->setObjectName(QString::fromUtf8("DSideLightCustomEventPage"));
        DSideLightCustomEventPage->resize(530, 177);
        DSideLightCustomEventPage->setStyleSheet(QString::fromUtf8("QRadioButton{color: rgb(158, 158, 158); font: 75 10pt \"Sans Serif\";}\n"
"QRadioButton:checked{color: rgb(255, 143, 31);}\n"
"QRadioButton::indicator:checked{background-color: rgb(255, 143, 31); border-radius: 6px; border: 2px solid white;}\n"
"QLabel{color: rgb(158, 158, 158); font: 75 12pt \"Sans Serif\";}"));
        verticalLayout = new QVBoxLayout(DSideLightCustomEventPage);
        verticalLayout->setObjectName(QString::fromUtf8("verticalLayout"));
        label_12 = new QLabel(DSideLightCustomEventPage);
        label_12->setObjectName(QString::fromUtf8("label_12"));
        label_12->setMaximumSize(QSize(16777215, 20));

        verticalLayout->addWidget(label_12);

        gridLayout = new QGridLayout();
        gridLayout->setSpacing(6);
        gridLayout->setObjectName(QString::fromUtf8("gridLayout"));
        radioButton_AllLightList = new QRadioButton(DSideLightCustomEventPage);
        radioButton_AllLightList->setObjectName(QString::fromUtf8("radioButton_AllLightList"));

        gridLayout->addWidget(radioButton_AllLightList, 0, 0, 1, 1);

        radioButton_OverallLightList = new QRadioButton(DSideLightCustomEventPage);
        radioButton_OverallLightList->setObjectName(QString::fromUtf8("radioButton_OverallLightList"));

        gridLayout->addWidget(radioButton_OverallLightList, 0, 1, 1, 1);

        radioButton_InteractionLightList = new QRadioButton(DSideLightCustomEventPage);
        radioButton_InteractionLightList->setObjectName(QString::fromUtf8("radioButton_InteractionLightList"));

        gridLayout->addWidget(radioButton_InteractionLightList, 0, 2, 1, 1);

        radioButton_BrightnessUp = new QRadioButton(DSideLightCustomEventPage);
        radioButton_BrightnessUp->setObjectName(QString::fromUtf8("radioButton_BrightnessUp"));

        gridLayout->addWidget(radioButton_BrightnessUp, 1, 0, 1, 1);

        radioButton_BrightnessDown = new QRadioButton(DSideLightCustomEventPage);
        radioButton_BrightnessDown->setObjectName(QString::fromUtf8("radioButton_BrightnessDown"));

        gridLayout->addWidget(radioButton_BrightnessDown, 1, 1, 1, 1);

        radioButton_SpeedAdd = new QRadioButton(DSideLightCustomEventPage);
        radioButton_SpeedAdd->setObjectName(QString::fromUtf8("radioButton_SpeedAdd"));

        gridLayout->addWidget(radioButton_SpeedAdd, 2, 0, 1, 1);

        radioButton_SpeedLessen = new QRadioButton(DSideLightCustomEventPage);
        radioButton_SpeedLessen->setObjectName(QString::fromUtf8("radioButton_SpeedLessen"));

        gridLayout->addWidget(radioButton_SpeedLessen, 2, 1, 1, 1);

        radioButton_FullColor = new QRadioButton(DSideLightCustomEventPage);
        radioButton_FullColor->setObjectName(QString::fromUtf8("radioButton_FullColor"));

        gridLayout->addWidget(radioButton_FullColor, 3, 0, 1, 1);

        radioButton_TopColor = new QRadioButton(DSideLightCustomEventPage);
        radioButton_TopColor->setObjectName(QString::fromUtf8("radioButton_TopColor"));

        gridLayout->addWidget(radioButton_TopColor, 3, 1, 1, 1);

        radioButton_BottomColor = new QRadioButton(DSideLightCustomEventPage);
        radioButton_BottomColor->setObjectName(QString::fromUtf8("radioButton_BottomColor"));

        gridLayout->addWidget(radioButton_BottomColor, 3, 2, 1, 1);

        radioButton_CloseSideLight = new QRadioButton(DSideLightCustomEventPage);
        radioButton_CloseSideLight->setObjectName(QString::fromUtf8("radioButton_CloseSideLight"));

        gridLayout->addWidget(radioButton_CloseSideLight, 4, 0, 1, 1);

        radioButton_StopSideLight = new QRadioButton(DSideLightCustomEventPage);
        radioButton_StopSideLight->setObjectName(QString::fromUtf8("radioButton_StopSideLight"));

        gridLayout->addWidget(radioButton_StopSideLight, 4, 1, 1, 1);


        verticalLayout->addLayout(gridLayout);

        verticalSpacer = new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);

        verticalLayout->addItem(verticalSpacer);


        retranslateUi(DSideLightCustomEventPage);

        QMetaObject::connectSlotsByName(DSideLightCustomEventPage);
    } // setupUi

    void retranslateUi(QWidget *DSideLightCustomEventPage)
    {
        DSideLightCustomEventPage->setWindowTitle(QCoreApplication::translate("DSideLightCustomEventPage", "DSideLightCustomEventPage", nullptr));
        label_12->setText(QCoreApplication::translate("DSideLightCustomEventPage", "Atmosphere Light", nullptr));
        radioButton_AllLightList->setText(QCoreApplication::translate("DSideLightCustomEventPage", "All light", nullptr));
        radioButton_OverallLightList->setText(QCoreApplication::translate("DSideLightCustomEventPage", "Overall light", nullptr));
        radioButton_InteractionLightList->setText(QCoreApplication::translate("DSideLightCustomEventPage", "Interaction light", nullptr));
        radioButton_BrightnessUp->setText(QCoreApplication::translate("DSideLightCustomEventPage", "Brightness +", nullptr));
        radioButton_BrightnessDown->setText(QCoreApplication::translate("DSideLightCustomEventPage", "Brightness -", nullptr));
        radioButton_SpeedAdd->setText(QCoreApplication::translate("DSideLightCustomEventPage", "Speed +", nullptr));
        radioButton_SpeedLessen->setText(QCoreApplication::translate("DSideLightCustomEventPage", "Speed -", nullptr));
        radioButton_FullColor->setText(QCoreApplication::translate("DSideLightCustomEventPage", "Into full color", nullptr));
        radioButton_TopColor->setText(QCoreApplication::translate("DSideLightCustomEventPage", "Top color changed", nullptr));
        radioButton_BottomColor->setText(QCoreApplication::translate("DSideLightCustomEventPage", "Bottom color changed", nullptr));
        radioButton_CloseSideLight->setText(QCoreApplication::translate("DSideLightCustomEventPage", "Close side light", nullptr));
        radioButton_StopSideLight->setText(QCoreApplication::translate("DSideLightCustomEventPage", "Stop side light", nullptr));
    } // retranslateUi

};

namespace Ui {
    class DSideLightCustomEventPage: public Ui_DSideLightCustomEventPage {};
} // namespace Ui

QT_END_NAMESPACE

#endif // UI_DSIDELIGHTCUSTOMEVENTPAGE_H
