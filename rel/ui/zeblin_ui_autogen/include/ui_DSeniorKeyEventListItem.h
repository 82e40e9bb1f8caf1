/********************************************************************************
** Form generated from reading UI file 'DSeniorKeyEventListItem.ui'
**
** Created by: Qt User Interface Compiler version 5.15.8
**
** WARNING! All changes made in this file will be lost when recompiling UI file!
********************************************************************************/

#ifndef UI_DSENIORKEYEVENTLISTITEM_H
#define UI_DSENIORKEYEVENTLISTITEM_H

#include <QtCore/QVariant>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QWidget>

QT_BEGIN_NAMESPACE

class Ui_DSeniorKeyEventListItem
{
public:
    QHBoxLayout *horizontalLayout;
    QFrame *frame_BgABC01;
    QHBoxLayout *horizontalLayout_2;
    QFrame *frame_Left;
    QHBoxLayout *horizontalLayout_4;
    QLabel *label_Type;
    QFrame *frame_Center;
    QHBoxLayout *horizontalLayout_5;
    QLabel *label_SeniorKey01;
    QLabel *label_SeniorKey02;
    QLabel *label_SeniorKey03;
    QLabel *label_SeniorKey04;
    QSpacerItem *horizontalSpacer;
    QFrame *frame_Right;
    QHBoxLayout *horizontalLayout_3;
    QPushButton *pushButton_DeleteEvent;

    void setupUi(QWidget *DSeniorKeyEventListItem)
    {
        if (DSeniorKeyEventListItem->objectName().isEmpty())
            DSeniorKeyEventListItem->setObjectName(QString::fromUtf8("DSeniorKeyEventListItem"));
        DSeniorKeyEventListItem->resize(413, 42);
        DSeniorKeyEventListItem->setWindowTitle(QString::fromUtf8("DSeniorKeyEventListItem"));
        DSeniorKeyEventListItem->setStyleSheet(QString::fromUtf8("#pushButton_DeleteEvent{border-image: url(:/images/macro/deleteDef.png);}\n"
"#pushButton_DeleteEvent:hover, #pushButton_DeleteEvent:pressed{border-image: url(:/images/macro/deleteSel.png);}"));
        horizontalLayout = new QHBoxLayout(DSeniorKeyEventListItem);
        horizontalLayout->setSpacing(0);
        horizontalLayout->setObjectName(QString::fromUtf8("horizontalLayout"));
        horizontalLayout->setContentsMargins(0, 0, 0, 0);
        frame_BgABC01 = new QFrame(DSeniorKeyEventListItem);
        frame_BgABC01->setObjectName(QString::fromUtf8("frame_BgABC01"));
        frame_BgABC01->setFrameShape(QFrame::StyledPanel);
        frame_BgABC01->setFrameShadow(QFrame::Raised);
        horizontalLayout_2 = new QHBoxLayout(frame_BgABC01);
        horizontalLayout_2->setSpacing(3);
        horizontalLayout_2->setObjectName(QString::fromUtf8("horizontalLayout_2"));
        horizontalLayout_2->setContentsMargins(3, 1, 3, 1);
        frame_Left = new QFrame(frame_BgABC01);
        frame_Left->setObjectName(QString::fromUtf8("frame_Left"));
        frame_Left->setMinimumSize(QSize(60, 0));
        frame_Left->setMaximumSize(QSize(60, 16777215));
        frame_Left->setFrameShape(QFrame::StyledPanel);
        frame_Left->setFrameShadow(QFrame::Raised);
        horizontalLayout_4 = new QHBoxLayout(frame_Left);
        horizontalLayout_4->setSpacing(6);
        horizontalLayout_4->setObjectName(QString::fromUtf8("horizontalLayout_4"));
        horizontalLayout_4->setContentsMargins(3, 3, 3, 3);
        label_Type = new QLabel(frame_Left);
        label_Type->setObjectName(QString::fromUtf8("label_Type"));
        label_Type->setText(QString::fromUtf8("DKS"));
        label_Type->setAlignment(Qt::AlignCenter);

        horizontalLayout_4->addWidget(label_Type);


        horizontalLayout_2->addWidget(frame_Left);

        frame_Center = new QFrame(frame_BgABC01);
        frame_Center->setObjectName(QString::fromUtf8("frame_Center"));
        frame_Center->setFrameShape(QFrame::StyledPanel);
        frame_Center->setFrameShadow(QFrame::Raised);
        horizontalLayout_5 = new QHBoxLayout(frame_Center);
        horizontalLayout_5->setSpacing(5);
        horizontalLayout_5->setObjectName(QString::fromUtf8("horizontalLayout_5"));
        horizontalLayout_5->setContentsMargins(10, 3, 3, 3);
        label_SeniorKey01 = new QLabel(frame_Center);
        label_SeniorKey01->setObjectName(QString::fromUtf8("label_SeniorKey01"));
        label_SeniorKey01->setMinimumSize(QSize(60, 30));
        label_SeniorKey01->setMaximumSize(QSize(60, 16777215));
        label_SeniorKey01->setText(QString::fromUtf8("A"));
        label_SeniorKey01->setAlignment(Qt::AlignCenter);

        horizontalLayout_5->addWidget(label_SeniorKey01);

        label_SeniorKey02 = new QLabel(frame_Center);
        label_SeniorKey02->setObjectName(QString::fromUtf8("label_SeniorKey02"));
        label_SeniorKey02->setMinimumSize(QSize(60, 30));
        label_SeniorKey02->setMaximumSize(QSize(60, 16777215));
        label_SeniorKey02->setText(QString::fromUtf8("B"));
        label_SeniorKey02->setAlignment(Qt::AlignCenter);

        horizontalLayout_5->addWidget(label_SeniorKey02);

        label_SeniorKey03 = new QLabel(frame_Center);
        label_SeniorKey03->setObjectName(QString::fromUtf8("label_SeniorKey03"));
        label_SeniorKey03->setMinimumSize(QSize(60, 30));
        label_SeniorKey03->setMaximumSize(QSize(60, 16777215));
        label_SeniorKey03->setText(QString::fromUtf8("C"));
        label_SeniorKey03->setAlignment(Qt::AlignCenter);

        horizontalLayout_5->addWidget(label_SeniorKey03);

        label_SeniorKey04 = new QLabel(frame_Center);
        label_SeniorKey04->setObjectName(QString::fromUtf8("label_SeniorKey04"));
        label_SeniorKey04->setMinimumSize(QSize(60, 30));
        label_SeniorKey04->setMaximumSize(QSize(60, 16777215));
        label_SeniorKey04->setText(QString::fromUtf8("D"));
        label_SeniorKey04->setAlignment(Qt::AlignCenter);

        horizontalLayout_5->addWidget(label_SeniorKey04);

        horizontalSpacer = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);

        horizontalLayout_5->addItem(horizontalSpacer);


        horizontalLayout_2->addWidget(frame_Center);

        frame_Right = new QFrame(frame_BgABC01);
        frame_Right->setObjectName(QString::fromUtf8("frame_Right"));
        frame_Right->setMinimumSize(QSize(60, 0));
        frame_Right->setMaximumSize(QSize(60, 16777215));
        frame_Right->setFrameShape(QFrame::StyledPanel);
        frame_Right->setFrameShadow(QFrame::Raised);
        horizontalLayout_3 = new QHBoxLayout(frame_Right);
        horizontalLayout_3->setSpacing(6);
        horizontalLayout_3->setObjectName(QString::fromUtf8("horizontalLayout_3"));
        horizontalLayout_3->setContentsMargins(3, 3, 3, 3);
        pushButton_DeleteEvent = new QPushButton(frame_Right);
        pushButton_DeleteEvent->setObjectName(QString::fromUtf8("pushButton_DeleteEvent"));
        pushButton_DeleteEvent->setMinimumSize(QSize(22, 22));
        pushButton_DeleteEvent->setMaximumSize(QSize(22, 22));
        pushButton_DeleteEvent->setText(QString::fromUtf8(""));

        horizontalLayout_3->addWidget(pushButton_DeleteEvent);


        horizontalLayout_2->addWidget(frame_Right);


        horizontalLayout->addWidget(frame_BgABC01);


        retranslateUi(DSeniorKeyEventListItem);

        QMetaObject::connectSlotsByName(DSeniorKeyEventListItem);
    } // setupUi

    void retranslateUi(QWidget *DSeniorKeyEventListItem)
    {
        (void)DSeniorKeyEventListItem;
    } // retranslateUi

};

namespace Ui {
    class DSeniorKeyEventListItem: public Ui_DSeniorKeyEventListItem {};
} // namespace Ui

QT_END_NAMESPACE

#endif // UI_DSENIORKEYEVENTLISTITEM_H
