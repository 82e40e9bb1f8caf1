/********************************************************************************
** Form generated from reading UI file 'DAllKeysShowPage.ui'
**
** Created by: Qt User Interface Compiler version 5.15.8
**
** WARNING! All changes made in this file will be lost when recompiling UI file!
********************************************************************************/

#ifndef UI_DALLKEYSSHOWPAGE_H
#define UI_DALLKEYSSHOWPAGE_H

#include <QtCore/QVariant>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QVBoxLayout>
#include <QtWidgets/QWidget>

QT_BEGIN_NAMESPACE

class Ui_DAllKeysShowPage
{
public:
    QVBoxLayout *verticalLayout;
    QFrame *frame_14;
    QVBoxLayout *verticalLayout_2;
    QFrame *frame;
    QHBoxLayout *horizontalLayout;
    QLabel *label_15;
    QWidget *widget_KeyCombination;
    QFrame *frame_11;
    QHBoxLayout *horizontalLayout_2;
    QLabel *label_16;
    QSpacerItem *horizontalSpacer;
    QWidget *widget_NormalKeys;
    QFrame *frame_15;
    QHBoxLayout *horizontalLayout_3;
    QLabel *label_17;
    QSpacerItem *horizontalSpacer_2;
    QWidget *widget_SpecialKeys;
    QSpacerItem *verticalSpacer;

    void setupUi(QWidget *DAllKeysShowPage)
    {
        if (DAllKeysShowPage->objectName().isEmpty())
            DAllKeysShowPage->setObjectName(QString::fromUtf8("DAllKeysShowPage"));
        DAllKeysShowPage->resize(432, 516);
        DAllKeysShowPage->setWindowTitle(QString::fromUtf8("DAllKeysShowPage"));
        verticalLayout = new QVBoxLayout(DAllKeysShowPage);
        verticalLayout->setSpacing(0);
        verticalLayout->setObjectName(QString::fromUtf8("verticalLayout"));
        verticalLayout->setContentsMargins(0, 0, 0, 0);
        frame_14 = new QFrame(DAllKeysShowPage);
        frame_14->setObjectName(QString::fromUtf8("frame_14"));
        frame_14->setStyleSheet(QString::fromUtf8("QFrame#frame_14\n"
"{\n"
"	border: none;\n"
"	border: 0px solid rgb(252, 52, 86);\n"
"}"));
        verticalLayout_2 = new QVBoxLayout(frame_14);
        verticalLayout_2->setSpacing(0);
        verticalLayout_2->setObjectName(QString::fromUtf8("verticalLayout_2"));
        verticalLayout_2->setContentsMargins(0, 0, 0, 0);
        frame = new QFrame(frame_14);
        frame->setObjectName(QString::fromUtf8("frame"));
        frame->setMinimumSize(QSize(0, 35));
        horizontalLayout = new QHBoxLayout(frame);
        horizontalLayout->setSpacing(6);
        horizontalLayout->setObjectName(QString::fromUtf8("horizontalLayout"));
        horizontalLayout->setContentsMargins(-1, 0, -1, 0);
        label_15 = new QLabel(frame);
        label_15->setObjectName(QString::fromUtf8("label_15"));

        horizontalLayout->addWidget(label_15);


        verticalLayout_2->addWidget(frame);

        widget_KeyCombination = new QWidget(frame_14);
        widget_KeyCombination->setObjectName(QString::fromUtf8("widget_KeyCombination"));
        widget_KeyCombination->setMinimumSize(QSize(0, 50));

        verticalLayout_2->addWidget(widget_KeyCombination);

        frame_11 = new QFrame(frame_14);
        frame_11->setObjectName(QString::fromUtf8("frame_11"));
        frame_11->setMinimumSize(QSize(0, 35));
        horizontalLayout_2 = new QHBoxLayout(frame_11);
        horizontalLayout_2->setSpacing(6);
        horizontalLayout_2->setObjectName(QString::fromUtf8("horizontalLayout_2"));
        horizontalLayout_2->setContentsMargins(-1, 0, -1, 0);
        label_16 = new QLabel(frame_11);
        label_16->setObjectName(QString::fromUtf8("label_16"));

        horizontalLayout_2->addWidget(label_16);

        horizontalSpacer = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);

        horizontalLayout_2->addItem(horizontalSpacer);


        verticalLayout_2->addWidget(frame_11);

        widget_NormalKeys = new QWidget(frame_14);
        widget_NormalKeys->setObjectName(QString::fromUtf8("widget_NormalKeys"));
        widget_NormalKeys->setMinimumSize(QSize(0, 50));

        verticalLayout_2->addWidget(widget_NormalKeys);

        frame_15 = new QFrame(frame_14);
        frame_15->setObjectName(QString::fromUtf8("frame_15"));
        frame_15->setMinimumSize(QSize(0, 35));
        horizontalLayout_3 = new QHBoxLayout(frame_15);
        horizontalLayout_3->setSpacing(6);
        horizontalLayout_3->setObjectName(QString::fromUtf8("horizontalLayout_3"));
        horizontalLayout_3->setContentsMargins(-1, 0, -1, 0);
        label_17 = new QLabel(frame_15);
        label_17->setObjectName(QString::fromUtf8("label_17"));

        horizontalLayout_3->addWidget(label_17);

        horizontalSpacer_2 = new QSpacerItem(264, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);

        horizontalLayout_3->addItem(horizontalSpacer_2);


        verticalLayout_2->addWidget(frame_15);

        widget_SpecialKeys = new QWidget(frame_14);
        widget_SpecialKeys->setObjectName(QString::fromUtf8("widget_SpecialKeys"));
        widget_SpecialKeys->setMinimumSize(QSize(0, 50));

        verticalLayout_2->addWidget(widget_SpecialKeys);

        verticalSpacer = new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);

        verticalLayout_2->addItem(verticalSpacer);


        verticalLayout->addWidget(frame_14);


        retranslateUi(DAllKeysShowPage);

        QMetaObject::connectSlotsByName(DAllKeysShowPage);
    } // setupUi

    void retranslateUi(QWidget *DAllKeysShowPage)
    {
        label_15->setText(QCoreApplication::translate("DAllKeysShowPage", "Key Combination", nullptr));
        label_16->setText(QCoreApplication::translate("DAllKeysShowPage", "Normal Keys", nullptr));
        label_17->setText(QCoreApplication::translate("DAllKeysShowPage", "Special Keys", nullptr));
        (void)DAllKeysShowPage;
    } // retranslateUi

};

namespace Ui {
    class DAllKeysShowPage: public Ui_DAllKeysShowPage {};
} // namespace Ui

QT_END_NAMESPACE

#endif // UI_DALLKEYSSHOWPAGE_H
