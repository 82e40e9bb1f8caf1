/********************************************************************************
** Form generated from reading UI file 'DFirwareInfoShow.ui'
**
** Created by: Qt User Interface Compiler version 5.15.8
**
** WARNING! All changes made in this file will be lost when recompiling UI file!
********************************************************************************/

#ifndef UI_DFIRWAREINFOSHOW_H
#define UI_DFIRWAREINFOSHOW_H

#include <QtCore/QVariant>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QVBoxLayout>
#include <QtWidgets/QWidget>

QT_BEGIN_NAMESPACE

class Ui_DFirwareInfoShow
{
public:
    QVBoxLayout *verticalLayout;
    QFrame *frame_26;
    QHBoxLayout *horizontalLayout_15;
    QLabel *label_10;
    QSpacerItem *horizontalSpacer;
    QFrame *frame_2;
    QVBoxLayout *verticalLayout_18;
    QWidget *widget_4;
    QVBoxLayout *verticalLayout_16;
    QScrollArea *scrollArea_2;
    QWidget *scrollAreaWidgetContents_2;
    QVBoxLayout *verticalLayout_17;
    QSpacerItem *verticalSpacer;

    void setupUi(QDialog *DFirwareInfoShow)
    {
        if (DFirwareInfoShow->objectName().isEmpty())
            DFirwareInfoShow->setObjectName(QString::fromUtf8("DFirwareInfoShow"));
        DFirwareInfoShow->resize(359, 333);
        verticalLayout = new QVBoxLayout(DFirwareInfoShow);
        verticalLayout->setSpacing(0);
        verticalLayout->setObjectName(QString::fromUtf8("verticalLayout"));
        verticalLayout->setContentsMargins(0, 0, 0, 0);
        frame_26 = new QFrame(DFirwareInfoShow);
        frame_26->setObjectName(QString::fromUtf8("frame_26"));
        frame_26->setMinimumSize(QSize(0, 35));
        frame_26->setMaximumSize(QSize(16777215, 35));
        frame_26->setFrameShape(QFrame::NoFrame);
        horizontalLayout_15 = new QHBoxLayout(frame_26);
        horizontalLayout_15->setSpacing(6);
        horizontalLayout_15->setObjectName(QString::fromUtf8("horizontalLayout_15"));
        horizontalLayout_15->setContentsMargins(10, 6, -1, 6);
        label_10 = new QLabel(frame_26);
        label_10->setObjectName(QString::fromUtf8("label_10"));
        label_10->setMinimumSize(QSize(0, 21));

        horizontalLayout_15->addWidget(label_10);

        horizontalSpacer = new QSpacerItem(227, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);

        horizontalLayout_15->addItem(horizontalSpacer);


        verticalLayout->addWidget(frame_26);

        frame_2 = new QFrame(DFirwareInfoShow);
        frame_2->setObjectName(QString::fromUtf8("frame_2"));
        frame_2->setFrameShape(QFrame::NoFrame);
        verticalLayout_18 = new QVBoxLayout(frame_2);
        verticalLayout_18->setSpacing(6);
        verticalLayout_18->setObjectName(QString::fromUtf8("verticalLayout_18"));
        verticalLayout_18->setContentsMargins(0, 0, 0, 0);
        widget_4 = new QWidget(frame_2);
        widget_4->setObjectName(QString::fromUtf8("widget_4"));
        widget_4->setMinimumSize(QSize(300, 0));
        verticalLayout_16 = new QVBoxLayout(widget_4);
        verticalLayout_16->setSpacing(0);
        verticalLayout_16->setObjectName(QString::fromUtf8("verticalLayout_16"));
        verticalLayout_16->setContentsMargins(0, 0, 0, 0);
        scrollArea_2 = new QScrollArea(widget_4);
        scrollArea_2->setObjectName(QString::fromUtf8("scrollArea_2"));
        scrollArea_2->setFrameShape(QFrame::NoFrame);
        scrollArea_2->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        scrollArea_2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scrollArea_2->setWidgetResizable(true);
        scrollAreaWidgetContents_2 = new QWidget();
        scrollAreaWidgetContents_2->setObjectName(QString::fromUtf8("scrollAreaWidgetContents_2"));
        scrollAreaWidgetContents_2->setGeometry(QRect(0, 0, 359, 298));
        verticalLayout_17 = new QVBoxLayout(scrollAreaWidgetContents_2);
        verticalLayout_17->setSpacing(0);
        verticalLayout_17->setObjectName(QString::fromUtf8("verticalLayout_17"));
        verticalLayout_17->setContentsMargins(0, 0, 0, 0);
        verticalSpacer = new QSpacerItem(20, 337, QSizePolicy::Minimum, QSizePolicy::Expanding);

        verticalLayout_17->addItem(verticalSpacer);

        scrollArea_2->setWidget(scrollAreaWidgetContents_2);

        verticalLayout_16->addWidget(scrollArea_2);


        verticalLayout_18->addWidget(widget_4);


        verticalLayout->addWidget(frame_2);


        retranslateUi(DFirwareInfoShow);

        QMetaObject::connectSlotsByName(DFirwareInfoShow);
    } // setupUi

    void retranslateUi(QDialog *DFirwareInfoShow)
    {
        DFirwareInfoShow->setWindowTitle(QCoreApplication::translate("DFirwareInfoShow", "DFirwareInfoShow", nullptr));
        label_10->setText(QCoreApplication::translate("DFirwareInfoShow", "Firmware Info", nullptr));
    } // retranslateUi

};

namespace Ui {
    class DFirwareInfoShow: public Ui_DFirwareInfoShow {};
} // namespace Ui

QT_END_NAMESPACE

#endif // UI_DFIRWAREINFOSHOW_H
