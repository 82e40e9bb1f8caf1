/********************************************************************************
** Form generated from reading UI file 'DCatchKeyAndMouseItem.ui'
**
** Created by: Qt User Interface Compiler version 5.15.8
**
** WARNING! All changes made in this file will be lost when recompiling UI file!
********************************************************************************/

#ifndef UI_DCATCHKEYANDMOUSEITEM_H
#define UI_DCATCHKEYANDMOUSEITEM_H

#include <QtCore/QVariant>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QWidget>

QT_BEGIN_NAMESPACE

class Ui_DCatchKeyAndMouseItem
{
public:
    QHBoxLayout *horizontalLayout;
    QFrame *frame;
    QHBoxLayout *horizontalLayout_2;
    QFrame *frame_2;
    QHBoxLayout *horizontalLayout_3;
    QLabel *label_DelayTime;
    QFrame *frame_3;
    QHBoxLayout *horizontalLayout_4;
    QPushButton *pushButton_EventSelect;
    QLabel *label;
    QPushButton *pushButton_EventStatus;
    QLabel *label_CatchEventExplain;
    QSpacerItem *horizontalSpacer_1;
    QPushButton *pushButton_Delete;

    void setupUi(QWidget *DCatchKeyAndMouseItem)
    {
        if (DCatchKeyAndMouseItem->objectName().isEmpty())
            DCatchKeyAndMouseItem->setObjectName(QString::fromUtf8("DCatchKeyAndMouseItem"));
        DCatchKeyAndMouseItem->resize(726, 46);
        DCatchKeyAndMouseItem->setMinimumSize(QSize(0, 45));
        DCatchKeyAndMouseItem->setMaximumSize(QSize(16777215, 46));
        horizontalLayout = new QHBoxLayout(DCatchKeyAndMouseItem);
        horizontalLayout->setSpacing(0);
        horizontalLayout->setObjectName(QString::fromUtf8("horizontalLayout"));
        horizontalLayout->setContentsMargins(0, 0, 0, 0);
        frame = new QFrame(DCatchKeyAndMouseItem);
        frame->setObjectName(QString::fromUtf8("frame"));
        frame->setStyleSheet(QString::fromUtf8("#frame{border: none; border-bottom: 1px solid rgb(52, 52, 86); background-color: rgb(34, 34, 58);}"));
        frame->setFrameShape(QFrame::StyledPanel);
        frame->setFrameShadow(QFrame::Raised);
        horizontalLayout_2 = new QHBoxLayout(frame);
        horizontalLayout_2->setSpacing(0);
        horizontalLayout_2->setObjectName(QString::fromUtf8("horizontalLayout_2"));
        horizontalLayout_2->setContentsMargins(9, 0, 9, 0);
        frame_2 = new QFrame(frame);
        frame_2->setObjectName(QString::fromUtf8("frame_2"));
        frame_2->setStyleSheet(QString::fromUtf8("#frame_2{border: none; border-right: 1px solid rgb(52, 52, 86);}"));
        frame_2->setFrameShape(QFrame::StyledPanel);
        frame_2->setFrameShadow(QFrame::Raised);
        horizontalLayout_3 = new QHBoxLayout(frame_2);
        horizontalLayout_3->setObjectName(QString::fromUtf8("horizontalLayout_3"));
        horizontalLayout_3->setContentsMargins(3, -1, -1, -1);
        label_DelayTime = new QLabel(frame_2);
        label_DelayTime->setObjectName(QString::fromUtf8("label_DelayTime"));
        label_DelayTime->setMinimumSize(QSize(75, 0));
        label_DelayTime->setMaximumSize(QSize(75, 16777215));
        label_DelayTime->setAlignment(Qt::AlignRight|Qt::AlignVCenter);

        horizontalLayout_3->addWidget(label_DelayTime);


        horizontalLayout_2->addWidget(frame_2);

        frame_3 = new QFrame(frame);
        frame_3->setObjectName(QString::fromUtf8("frame_3"));
        frame_3->setFrameShape(QFrame::NoFrame);
        horizontalLayout_4 = new QHBoxLayout(frame_3);
        horizontalLayout_4->setSpacing(10);
        horizontalLayout_4->setObjectName(QString::fromUtf8("horizontalLayout_4"));
        horizontalLayout_4->setContentsMargins(-1, -1, 3, -1);
        pushButton_EventSelect = new QPushButton(frame_3);
        pushButton_EventSelect->setObjectName(QString::fromUtf8("pushButton_EventSelect"));
        pushButton_EventSelect->setMinimumSize(QSize(18, 18));
        pushButton_EventSelect->setMaximumSize(QSize(18, 16777215));
        pushButton_EventSelect->setStyleSheet(QString::fromUtf8("border-image: url(:/images/macro/keyboardSel.png);"));

        horizontalLayout_4->addWidget(pushButton_EventSelect);

        label = new QLabel(frame_3);
        label->setObjectName(QString::fromUtf8("label"));
        label->setMinimumSize(QSize(2, 0));
        label->setMaximumSize(QSize(2, 16777215));

        horizontalLayout_4->addWidget(label);

        pushButton_EventStatus = new QPushButton(frame_3);
        pushButton_EventStatus->setObjectName(QString::fromUtf8("pushButton_EventStatus"));
        pushButton_EventStatus->setMinimumSize(QSize(16, 16));
        pushButton_EventStatus->setMaximumSize(QSize(16, 16777215));
        pushButton_EventStatus->setStyleSheet(QString::fromUtf8("border-image: url(:/images/macro/keyUpDef.png);"));

        horizontalLayout_4->addWidget(pushButton_EventStatus);

        label_CatchEventExplain = new QLabel(frame_3);
        label_CatchEventExplain->setObjectName(QString::fromUtf8("label_CatchEventExplain"));
        label_CatchEventExplain->setMinimumSize(QSize(20, 0));
        label_CatchEventExplain->setAlignment(Qt::AlignLeading|Qt::AlignLeft|Qt::AlignVCenter);

        horizontalLayout_4->addWidget(label_CatchEventExplain);

        horizontalSpacer_1 = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);

        horizontalLayout_4->addItem(horizontalSpacer_1);

        pushButton_Delete = new QPushButton(frame_3);
        pushButton_Delete->setObjectName(QString::fromUtf8("pushButton_Delete"));
        pushButton_Delete->setMinimumSize(QSize(18, 18));
        pushButton_Delete->setMaximumSize(QSize(18, 18));
        pushButton_Delete->setStyleSheet(QString::fromUtf8("QPushButton{border-image: url(:/images/macro/deleteDef.png);}\n"
"QPushButton:hover{border-image: url(:/images/macro/deleteSel.png);}\n"
"QPushButton:pressed{border-image: url(:/images/macro/deleteSel.png);}"));

        horizontalLayout_4->addWidget(pushButton_Delete);


        horizontalLayout_2->addWidget(frame_3);


        horizontalLayout->addWidget(frame);


        retranslateUi(DCatchKeyAndMouseItem);

        QMetaObject::connectSlotsByName(DCatchKeyAndMouseItem);
    } // setupUi

    void retranslateUi(QWidget *DCatchKeyAndMouseItem)
    {
        DCatchKeyAndMouseItem->setWindowTitle(QCoreApplication::translate("DCatchKeyAndMouseItem", "Form", nullptr));
        label_DelayTime->setText(QCoreApplication::translate("DCatchKeyAndMouseItem", "99999 MS", nullptr));
        pushButton_EventSelect->setText(QString());
        label->setText(QString());
        pushButton_EventStatus->setText(QString());
        label_CatchEventExplain->setText(QCoreApplication::translate("DCatchKeyAndMouseItem", "A", nullptr));
        pushButton_Delete->setText(QString());
    } // retranslateUi

};

namespace Ui {
    class DCatchKeyAndMouseItem: public Ui_DCatchKeyAndMouseItem {};
} // namespace Ui

QT_END_NAMESPACE

#endif // UI_DCATCHKEYANDMOUSEITEM_H
