/********************************************************************************
** Form generated from reading UI file 'DMacroCmdPage.ui'
**
** Created by: Qt User Interface Compiler version 5.15.8
**
** WARNING! All changes made in this file will be lost when recompiling UI file!
********************************************************************************/

#ifndef UI_DMACROCMDPAGE_H
#define UI_DMACROCMDPAGE_H

#include <QtCore/QVariant>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QVBoxLayout>
#include <QtWidgets/QWidget>

QT_BEGIN_NAMESPACE

class Ui_DMacroCmdPage
{
public:
    QVBoxLayout *verticalLayout;
    QWidget *widget_4;
    QVBoxLayout *verticalLayout_4;
    QScrollArea *scrollArea;
    QWidget *scrollAreaWidgetContents;
    QVBoxLayout *verticalLayout_Contents;
    QFrame *frame_3;
    QVBoxLayout *verticalLayout_PlayType;
    QLabel *label;
    QGridLayout *gridLayout_PlayType;
    QRadioButton *radioButton_playOne;
    QRadioButton *radioButton_playKeyPressRelStop;
    QRadioButton *radioButton_playMany;
    QRadioButton *radioButton_playWhellKeyPress;
    QFrame *frame_5;
    QVBoxLayout *verticalLayout_Count;
    QLabel *label_3;
    QLineEdit *lineEdit_playMany;
    QFrame *frame_44;
    QVBoxLayout *verticalLayout_Macro;
    QLabel *label_2;
    QComboBox *comboBox_Macro;
    QSpacerItem *verticalSpacer;

    void setupUi(QWidget *DMacroCmdPage)
    {
        if (DMacroCmdPage->objectName().isEmpty())
            DMacroCmdPage->setObjectName(QString::fromUtf8("DMacroCmdPage"));
        DMacroCmdPage->resize(529, 296);
        verticalLayout = new QVBoxLayout(DMacroCmdPage);
        verticalLayout->setSpacing(0);
        verticalLayout->setObjectName(QString::fromUtf8("verticalLayout"));
        verticalLayout->setContentsMargins(0, 0, 0, 0);
        widget_4 = new QWidget(DMacroCmdPage);
        widget_4->setObjectName(QString::fromUtf8("widget_4"));
        widget_4->setMinimumSize(QSize(0, 50));
        verticalLayout_4 = new QVBoxLayout(widget_4);
        verticalLayout_4->setSpacing(0);
        verticalLayout_4->setObjectName(QString::fromUtf8("verticalLayout_4"));
        verticalLayout_4->setContentsMargins(0, 0, 0, 0);
        scrollArea = new QScrollArea(widget_4);
        scrollArea->setObjectName(QString::fromUtf8("scrollArea"));
        scrollArea->setFrameShape(QFrame::NoFrame);
        scrollArea->setWidgetResizable(true);
        scrollAreaWidgetContents = new QWidget();
        scrollAreaWidgetContents->setObjectName(QString::fromUtf8("scrollAreaWidgetContents"));
        scrollAreaWidgetContents->setGeometry(QRect(0, 0, 529, 296));
        verticalLayout_Contents = new QVBoxLayout(scrollAreaWidgetContents);
        verticalLayout_Contents->setSpacing(6);
        verticalLayout_Contents->setObjectName(QString::fromUtf8("verticalLayout_Contents"));
        verticalLayout_Contents->setContentsMargins(6, 6, 6, 6);
        frame_3 = new QFrame(scrollAreaWidgetContents);
        frame_3->setObjectName(QString::fromUtf8("frame_3"));
        frame_3->setFrameShape(QFrame::NoFrame);
        verticalLayout_PlayType = new QVBoxLayout(frame_3);
        verticalLayout_PlayType->setSpacing(6);
        verticalLayout_PlayType->setObjectName(QString::fromUtf8("verticalLayout_PlayType"));
        verticalLayout_PlayType->setContentsMargins(3, 3, 3, 3);
        label = new QLabel(frame_3);
        label->setObjectName(QString::fromUtf8("label"));

        verticalLayout_PlayType->addWidget(label);

        gridLayout_PlayType = new QGridLayout();
        gridLayout_PlayType->setObjectName(QString::fromUtf8("gridLayout_PlayType"));
        gridLayout_PlayType->setHorizontalSpacing(12);
        radioButton_playOne = new QRadioButton(frame_3);
        radioButton_playOne->setObjectName(QString::fromUtf8("radioButton_playOne"));

        gridLayout_PlayType->addWidget(radioButton_playOne, 0, 0, 1, 1);

        radioButton_playKeyPressRelStop = new QRadioButton(frame_3);
        radioButton_playKeyPressRelStop->setObjectName(QString::fromUtf8("radioButton_playKeyPressRelStop"));

        gridLayout_PlayType->addWidget(radioButton_playKeyPressRelStop, 0, 1, 1, 1);

        radioButton_playMany = new QRadioButton(frame_3);
        radioButton_playMany->setObjectName(QString::fromUtf8("radioButton_playMany"));

        gridLayout_PlayType->addWidget(radioButton_playMany, 1, 0, 1, 1);

        radioButton_playWhellKeyPress = new QRadioButton(frame_3);
        radioButton_playWhellKeyPress->setObjectName(QString::fromUtf8("radioButton_playWhellKeyPress"));

        gridLayout_PlayType->addWidget(radioButton_playWhellKeyPress, 1, 1, 1, 1);


        verticalLayout_PlayType->addLayout(gridLayout_PlayType);


        verticalLayout_Contents->addWidget(frame_3);

        frame_5 = new QFrame(scrollAreaWidgetContents);
        frame_5->setObjectName(QString::fromUtf8("frame_5"));
        frame_5->setFrameShape(QFrame::NoFrame);
        verticalLayout_Count = new QVBoxLayout(frame_5);
        verticalLayout_Count->setSpacing(3);
        verticalLayout_Count->setObjectName(QString::fromUtf8("verticalLayout_Count"));
        verticalLayout_Count->setContentsMargins(3, 3, 3, 3);
        label_3 = new QLabel(frame_5);
        label_3->setObjectName(QString::fromUtf8("label_3"));

        verticalLayout_Count->addWidget(label_3);

        lineEdit_playMany = new QLineEdit(frame_5);
        lineEdit_playMany->setObjectName(QString::fromUtf8("lineEdit_playMany"));
        lineEdit_playMany->setMinimumSize(QSize(0, 24));

        verticalLayout_Count->addWidget(lineEdit_playMany);


        verticalLayout_Contents->addWidget(frame_5);

        frame_44 = new QFrame(scrollAreaWidgetContents);
        frame_44->setObjectName(QString::fromUtf8("frame_44"));
        frame_44->setFrameShape(QFrame::NoFrame);
        verticalLayout_Macro = new QVBoxLayout(frame_44);
        verticalLayout_Macro->setSpacing(3);
        verticalLayout_Macro->setObjectName(QString::fromUtf8("verticalLayout_Macro"));
        verticalLayout_Macro->setContentsMargins(3, 3, 3, 3);
        label_2 = new QLabel(frame_44);
        label_2->setObjectName(QString::fromUtf8("label_2"));

        verticalLayout_Macro->addWidget(label_2);

        comboBox_Macro = new QComboBox(frame_44);
        comboBox_Macro->setObjectName(QString::fromUtf8("comboBox_Macro"));
        comboBox_Macro->setMinimumSize(QSize(0, 24));

        verticalLayout_Macro->addWidget(comboBox_Macro);


        verticalLayout_Contents->addWidget(frame_44);

        verticalSpacer = new QSpacerItem(20, 0, QSizePolicy::Minimum, QSizePolicy::Expanding);

        verticalLayout_Contents->addItem(verticalSpacer);

        scrollArea->setWidget(scrollAreaWidgetContents);

        verticalLayout_4->addWidget(scrollArea);


        verticalLayout->addWidget(widget_4);


        retranslateUi(DMacroCmdPage);

        QMetaObject::connectSlotsByName(DMacroCmdPage);
    } // setupUi

    void retranslateUi(QWidget *DMacroCmdPage)
    {
        DMacroCmdPage->setWindowTitle(QCoreApplication::translate("DMacroCmdPage", "Form", nullptr));
        label->setText(QCoreApplication::translate("DMacroCmdPage", "Play Type", nullptr));
        radioButton_playOne->setText(QCoreApplication::translate("DMacroCmdPage", "Play once", nullptr));
        radioButton_playKeyPressRelStop->setText(QCoreApplication::translate("DMacroCmdPage", "Continous playback on/off", nullptr));
        radioButton_playMany->setText(QCoreApplication::translate("DMacroCmdPage", "Play multiple times", nullptr));
        radioButton_playWhellKeyPress->setText(QCoreApplication::translate("DMacroCmdPage", "Play while assigned key is pressed", nullptr));
        label_3->setText(QCoreApplication::translate("DMacroCmdPage", "Play Number", nullptr));
        lineEdit_playMany->setPlaceholderText(QCoreApplication::translate("DMacroCmdPage", "Play Number 1,2,3...", nullptr));
        label_2->setText(QCoreApplication::translate("DMacroCmdPage", "Assign Macro", nullptr));
    } // retranslateUi

};

namespace Ui {
    class DMacroCmdPage: public Ui_DMacroCmdPage {};
} // namespace Ui

QT_END_NAMESPACE

#endif // UI_DMACROCMDPAGE_H
