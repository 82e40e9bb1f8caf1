/********************************************************************************
** Form generated from reading UI file 'DUpdateFirmwareDia.ui'
**
** Created by: Qt User Interface Compiler version 5.15.8
**
** WARNING! All changes made in this file will be lost when recompiling UI file!
********************************************************************************/

#ifndef UI_DUPDATEFIRMWAREDIA_H
#define UI_DUPDATEFIRMWAREDIA_H

#include <QtCore/QVariant>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QVBoxLayout>
#include <QtWidgets/QWidget>
#include "app/widgets/TextMoveWidget.h"

QT_BEGIN_NAMESPACE

class Ui_DUpdateFirmwareDia
{
public:
    QVBoxLayout *verticalLayout;
    QFrame *frame_Bg;
    QVBoxLayout *verticalLayout_2;
    QFrame *frame_Title;
    QHBoxLayout *horizontalLayout;
    QSpacerItem *horizontalSpacer;
    QFrame *frame_LogoSet;
    QLabel *label_Title;
    QSpacerItem *horizontalSpacer_2;
    QPushButton *pushButton_Close;
    QFrame *frame_UpdateFirmware;
    QVBoxLayout *verticalLayout_3;
    QWidget *widget_4;
    QVBoxLayout *verticalLayout_16;
    QScrollArea *scrollArea_2;
    QWidget *scrollAreaWidgetContents_2;
    QVBoxLayout *verticalLayout_17;
    QSpacerItem *verticalSpacer;
    QFrame *frame;
    QHBoxLayout *horizontalLayout_2;
    TextMoveWidget *widget_Tip;

    void setupUi(QDialog *DUpdateFirmwareDia)
    {
        if (DUpdateFirmwareDia->objectName().isEmpty())
            DUpdateFirmwareDia->setObjectName(QString::fromUtf8("DUpdateFirmwareDia"));
        DUpdateFirmwareDia->resize(730, 460);
        verticalLayout = new QVBoxLayout(DUpdateFirmwareDia);
        verticalLayout->setSpacing(0);
        verticalLayout->setObjectName(QString::fromUtf8("verticalLayout"));
        verticalLayout->setContentsMargins(0, 0, 0, 0);
        frame_Bg = new QFrame(DUpdateFirmwareDia);
        frame_Bg->setObjectName(QString::fromUtf8("frame_Bg"));
        frame_Bg->setFrameShape(QFrame::StyledPanel);
        frame_Bg->setFrameShadow(QFrame::Plain);
        verticalLayout_2 = new QVBoxLayout(frame_Bg);
        verticalLayout_2->setSpacing(0);
        verticalLayout_2->setObjectName(QString::fromUtf8("verticalLayout_2"));
        verticalLayout_2->setContentsMargins(0, 0, 0, 0);
        frame_Title = new QFrame(frame_Bg);
        frame_Title->setObjectName(QString::fromUtf8("frame_Title"));
        frame_Title->setMinimumSize(QSize(0, 45));
        frame_Title->setMaximumSize(QSize(16777215, 45));
        frame_Title->setFrameShape(QFrame::StyledPanel);
        frame_Title->setFrameShadow(QFrame::Raised);
        horizontalLayout = new QHBoxLayout(frame_Title);
        horizontalLayout->setSpacing(6);
        horizontalLayout->setObjectName(QString::fromUtf8("horizontalLayout"));
        horizontalLayout->setContentsMargins(32, 6, 12, 6);
        horizontalSpacer = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);

        horizontalLayout->addItem(horizontalSpacer);

        frame_LogoSet = new QFrame(frame_Title);
        frame_LogoSet->setObjectName(QString::fromUtf8("frame_LogoSet"));
        frame_LogoSet->setMinimumSize(QSize(20, 20));
        frame_LogoSet->setMaximumSize(QSize(20, 20));
        frame_LogoSet->setStyleSheet(QString::fromUtf8("border-image: url(:/images/zeblinLogo.png);"));
        frame_LogoSet->setFrameShape(QFrame::NoFrame);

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
"QPushButton:hover,QPushButton:pressed{border-image: url(:/images/mainpage/closeWindowSel.png);}"));

        horizontalLayout->addWidget(pushButton_Close);


        verticalLayout_2->addWidget(frame_Title);

        frame_UpdateFirmware = new QFrame(frame_Bg);
        frame_UpdateFirmware->setObjectName(QString::fromUtf8("frame_UpdateFirmware"));
        frame_UpdateFirmware->setFrameShape(QFrame::StyledPanel);
        frame_UpdateFirmware->setFrameShadow(QFrame::Raised);
        verticalLayout_3 = new QVBoxLayout(frame_UpdateFirmware);
        verticalLayout_3->setSpacing(6);
        verticalLayout_3->setObjectName(QString::fromUtf8("verticalLayout_3"));
        verticalLayout_3->setContentsMargins(0, 0, 0, 5);
        widget_4 = new QWidget(frame_UpdateFirmware);
        widget_4->setObjectName(QString::fromUtf8("widget_4"));
        widget_4->setMinimumSize(QSize(300, 0));
        verticalLayout_16 = new QVBoxLayout(widget_4);
        verticalLayout_16->setSpacing(0);
        verticalLayout_16->setObjectName(QString::fromUtf8("verticalLayout_16"));
        verticalLayout_16->setContentsMargins(0, 0, 0, 0);
        scrollArea_2 = new QScrollArea(widget_4);
        scrollArea_2->setObjectName(QString::fromUtf8("scrollArea_2"));
        scrollArea_2->setFocusPolicy(Qt::WheelFocus);
        scrollArea_2->setFrameShape(QFrame::NoFrame);
        scrollArea_2->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        scrollArea_2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scrollArea_2->setWidgetResizable(true);
        scrollAreaWidgetContents_2 = new QWidget();
        scrollAreaWidgetContents_2->setObjectName(QString::fromUtf8("scrollAreaWidgetContents_2"));
        scrollAreaWidgetContents_2->setGeometry(QRect(0, 0, 726, 360));
        verticalLayout_17 = new QVBoxLayout(scrollAreaWidgetContents_2);
        verticalLayout_17->setSpacing(0);
        verticalLayout_17->setObjectName(QString::fromUtf8("verticalLayout_17"));
        verticalLayout_17->setContentsMargins(0, 0, 0, 0);
        verticalSpacer = new QSpacerItem(20, 337, QSizePolicy::Minimum, QSizePolicy::Expanding);

        verticalLayout_17->addItem(verticalSpacer);

        scrollArea_2->setWidget(scrollAreaWidgetContents_2);

        verticalLayout_16->addWidget(scrollArea_2);


        verticalLayout_3->addWidget(widget_4);

        frame = new QFrame(frame_UpdateFirmware);
        frame->setObjectName(QString::fromUtf8("frame"));
        frame->setMinimumSize(QSize(0, 40));
        frame->setFrameShape(QFrame::StyledPanel);
        frame->setFrameShadow(QFrame::Raised);
        horizontalLayout_2 = new QHBoxLayout(frame);
        horizontalLayout_2->setSpacing(6);
        horizontalLayout_2->setObjectName(QString::fromUtf8("horizontalLayout_2"));
        horizontalLayout_2->setContentsMargins(9, 0, -1, 0);
        widget_Tip = new TextMoveWidget(frame);
        widget_Tip->setObjectName(QString::fromUtf8("widget_Tip"));

        horizontalLayout_2->addWidget(widget_Tip);


        verticalLayout_3->addWidget(frame);


        verticalLayout_2->addWidget(frame_UpdateFirmware);


        verticalLayout->addWidget(frame_Bg);


        retranslateUi(DUpdateFirmwareDia);

        QMetaObject::connectSlotsByName(DUpdateFirmwareDia);
    } // setupUi

    void retranslateUi(QDialog *DUpdateFirmwareDia)
    {
        DUpdateFirmwareDia->setWindowTitle(QCoreApplication::translate("DUpdateFirmwareDia", "DUpdateFirmwareDia", nullptr));
        label_Title->setText(QCoreApplication::translate("DUpdateFirmwareDia", "Update Firmware", nullptr));
        pushButton_Close->setText(QString());
    } // retranslateUi

};

namespace Ui {
    class DUpdateFirmwareDia: public Ui_DUpdateFirmwareDia {};
} // namespace Ui

QT_END_NAMESPACE

#endif // UI_DUPDATEFIRMWAREDIA_H
