/********************************************************************************
** Form generated from reading UI file 'DHotKeyPage.ui'
**
** Created by: Qt User Interface Compiler version 5.15.8
**
** WARNING! All changes made in this file will be lost when recompiling UI file!
********************************************************************************/

#ifndef UI_DHOTKEYPAGE_H
#define UI_DHOTKEYPAGE_H

#include <QtCore/QVariant>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QVBoxLayout>
#include <QtWidgets/QWidget>

QT_BEGIN_NAMESPACE

class Ui_DHotKeyPage
{
public:
    QVBoxLayout *verticalLayout_3;
    QFrame *frame_288;
    QVBoxLayout *verticalLayout_2;
    QLabel *label;
    QGridLayout *gridLayout;
    QRadioButton *radioButton_ShowDesktop;
    QRadioButton *radioButton_CloseWindow;
    QRadioButton *radioButton_LockingComputer;
    QRadioButton *radioButton_OpenMyComputer;
    QRadioButton *radioButton_Copy;
    QRadioButton *radioButton_Paste;
    QRadioButton *radioButton_Find;
    QRadioButton *radioButton_Cut;
    QRadioButton *radioButton_Save;
    QRadioButton *radioButton_Print;
    QRadioButton *radioButton_CreateNew;
    QSpacerItem *verticalSpacer;

    void setupUi(QWidget *DHotKeyPage)
    {
        if (DHotKeyPage->objectName().isEmpty())
            DHotKeyPage->setObjectName(QString::fromUtf8("DHotKeyPage"));
        DHotKeyPage->resize(467, 178);
        DHotKeyPage->setStyleSheet(QString::fromUtf8("QRadioButton{color: rgb(158, 158, 158); font: 75 10pt \"Sans Serif\";}\n"
"QRadioButton:checked{color: rgb(255, 143, 31);}\n"
"QRadioButton::indicator:checked{background-color: rgb(255, 143, 31); border-radius: 6px; border: 2px solid white;}\n"
"QLabel{color: rgb(158, 158, 158); font: 75 12pt \"Sans Serif\";}"));
        verticalLayout_3 = new QVBoxLayout(DHotKeyPage);
        verticalLayout_3->setSpacing(9);
        verticalLayout_3->setObjectName(QString::fromUtf8("verticalLayout_3"));
        verticalLayout_3->setContentsMargins(3, 3, 3, 3);
        frame_288 = new QFrame(DHotKeyPage);
        frame_288->setObjectName(QString::fromUtf8("frame_288"));
        frame_288->setFrameShape(QFrame::StyledPanel);
        frame_288->setFrameShadow(QFrame::Raised);
        verticalLayout_2 = new QVBoxLayout(frame_288);
        verticalLayout_2->setSpacing(9);
        verticalLayout_2->setObjectName(QString::fromUtf8("verticalLayout_2"));
        verticalLayout_2->setContentsMargins(0, 0, 0, 0);
        label = new QLabel(frame_288);
        label->setObjectName(QString::fromUtf8("label"));

        verticalLayout_2->addWidget(label);

        gridLayout = new QGridLayout();
        gridLayout->setObjectName(QString::fromUtf8("gridLayout"));
        radioButton_ShowDesktop = new QRadioButton(frame_288);
        radioButton_ShowDesktop->setObjectName(QString::fromUtf8("radioButton_ShowDesktop"));

        gridLayout->addWidget(radioButton_ShowDesktop, 0, 0, 1, 1);

        radioButton_CloseWindow = new QRadioButton(frame_288);
        radioButton_CloseWindow->setObjectName(QString::fromUtf8("radioButton_CloseWindow"));

        gridLayout->addWidget(radioButton_CloseWindow, 0, 1, 1, 1);

        radioButton_LockingComputer = new QRadioButton(frame_288);
        radioButton_LockingComputer->setObjectName(QString::fromUtf8("radioButton_LockingComputer"));

        gridLayout->addWidget(radioButton_LockingComputer, 0, 2, 1, 1);

        radioButton_OpenMyComputer = new QRadioButton(frame_288);
        radioButton_OpenMyComputer->setObjectName(QString::fromUtf8("radioButton_OpenMyComputer"));

        gridLayout->addWidget(radioButton_OpenMyComputer, 1, 0, 1, 1);

        radioButton_Copy = new QRadioButton(frame_288);
        radioButton_Copy->setObjectName(QString::fromUtf8("radioButton_Copy"));

        gridLayout->addWidget(radioButton_Copy, 1, 1, 1, 1);

        radioButton_Paste = new QRadioButton(frame_288);
        radioButton_Paste->setObjectName(QString::fromUtf8("radioButton_Paste"));

        gridLayout->addWidget(radioButton_Paste, 1, 2, 1, 1);

        radioButton_Find = new QRadioButton(frame_288);
        radioButton_Find->setObjectName(QString::fromUtf8("radioButton_Find"));

        gridLayout->addWidget(radioButton_Find, 2, 0, 1, 1);

        radioButton_Cut = new QRadioButton(frame_288);
        radioButton_Cut->setObjectName(QString::fromUtf8("radioButton_Cut"));

        gridLayout->addWidget(radioButton_Cut, 2, 1, 1, 1);

        radioButton_Save = new QRadioButton(frame_288);
        radioButton_Save->setObjectName(QString::fromUtf8("radioButton_Save"));

        gridLayout->addWidget(radioButton_Save, 2, 2, 1, 1);

        radioButton_Print = new QRadioButton(frame_288);
        radioButton_Print->setObjectName(QString::fromUtf8("radioButton_Print"));

        gridLayout->addWidget(radioButton_Print, 3, 0, 1, 1);

        radioButton_CreateNew = new QRadioButton(frame_288);
        radioButton_CreateNew->setObjectName(QString::fromUtf8("radioButton_CreateNew"));

        gridLayout->addWidget(radioButton_CreateNew, 3, 1, 1, 1);


        verticalLayout_2->addLayout(gridLayout);


        verticalLayout_3->addWidget(frame_288);

        verticalSpacer = new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);

        verticalLayout_3->addItem(verticalSpacer);


        retranslateUi(DHotKeyPage);

        QMetaObject::connectSlotsByName(DHotKeyPage);
    } // setupUi

    void retranslateUi(QWidget *DHotKeyPage)
    {
        DHotKeyPage->setWindowTitle(QCoreApplication::translate("DHotKeyPage", "DHotKeyPage", nullptr));
        label->setText(QCoreApplication::translate("DHotKeyPage", "Shortcuts", nullptr));
        radioButton_ShowDesktop->setText(QCoreApplication::translate("DHotKeyPage", "Show desktop", nullptr));
        radioButton_CloseWindow->setText(QCoreApplication::translate("DHotKeyPage", "Close window", nullptr));
        radioButton_LockingComputer->setText(QCoreApplication::translate("DHotKeyPage", "Lock computer", nullptr));
        radioButton_OpenMyComputer->setText(QCoreApplication::translate("DHotKeyPage", "My computer", nullptr));
        radioButton_Copy->setText(QCoreApplication::translate("DHotKeyPage", "Copy", nullptr));
        radioButton_Paste->setText(QCoreApplication::translate("DHotKeyPage", "Paste", nullptr));
        radioButton_Find->setText(QCoreApplication::translate("DHotKeyPage", "Find", nullptr));
        radioButton_Cut->setText(QCoreApplication::translate("DHotKeyPage", "Cut", nullptr));
        radioButton_Save->setText(QCoreApplication::translate("DHotKeyPage", "Save", nullptr));
        radioButton_Print->setText(QCoreApplication::translate("DHotKeyPage", "Print", nullptr));
        radioButton_CreateNew->setText(QCoreApplication::translate("DHotKeyPage", "New", nullptr));
    } // retranslateUi

};

namespace Ui {
    class DHotKeyPage: public Ui_DHotKeyPage {};
} // namespace Ui

QT_END_NAMESPACE

#endif // UI_DHOTKEYPAGE_H
