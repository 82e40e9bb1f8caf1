/********************************************************************************
** Form generated from reading UI file 'DKeyDisablePage.ui'
**
** Created by: Qt User Interface Compiler version 5.15.8
**
** WARNING! All changes made in this file will be lost when recompiling UI file!
********************************************************************************/

#ifndef UI_DKEYDISABLEPAGE_H
#define UI_DKEYDISABLEPAGE_H

#include <QtCore/QVariant>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QVBoxLayout>
#include <QtWidgets/QWidget>

QT_BEGIN_NAMESPACE

class Ui_DKeyDisablePage
{
public:
    QVBoxLayout *verticalLayout;
    QSpacerItem *verticalSpacer;
    QFrame *frame_5;
    QVBoxLayout *verticalLayout_2;
    QLabel *label_3;
    QFrame *frame_12;
    QHBoxLayout *horizontalLayout_8;
    QLabel *label_KeyChar;
    QFrame *frame;
    QHBoxLayout *horizontalLayout;
    QSpacerItem *horizontalSpacer;
    QPushButton *pushButton_OK;
    QPushButton *pushButton_Cancel;
    QSpacerItem *horizontalSpacer_2;
    QSpacerItem *verticalSpacer_2;

    void setupUi(QWidget *DKeyDisablePage)
    {
        if (DKeyDisablePage->objectName().isEmpty())
            DKeyDisablePage->setObjectName(QString::fromUtf8("DKeyDisablePage"));
        DKeyDisablePage->resize(468, 173);
        DKeyDisablePage->setStyleSheet(QString::fromUtf8("QLabel{color: rgb(158, 158, 158); font: 75 11pt \"Sans Serif\";}\n"
"QLabel#label_KeyChar{color: rgb(255, 143, 31); border: 3px solid rgb(46, 47, 80); border-radius: 8px;}\n"
"QPushButton{color: rgb(158, 158, 158); font: 75 11pt \"Sans Serif\"; border: 3px solid rgb(46, 47, 80); border-radius: 8px;}"));
        verticalLayout = new QVBoxLayout(DKeyDisablePage);
        verticalLayout->setSpacing(9);
        verticalLayout->setObjectName(QString::fromUtf8("verticalLayout"));
        verticalLayout->setContentsMargins(3, 3, 3, 3);
        verticalSpacer = new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);

        verticalLayout->addItem(verticalSpacer);

        frame_5 = new QFrame(DKeyDisablePage);
        frame_5->setObjectName(QString::fromUtf8("frame_5"));
        frame_5->setFrameShape(QFrame::StyledPanel);
        frame_5->setFrameShadow(QFrame::Raised);
        verticalLayout_2 = new QVBoxLayout(frame_5);
        verticalLayout_2->setSpacing(9);
        verticalLayout_2->setObjectName(QString::fromUtf8("verticalLayout_2"));
        verticalLayout_2->setContentsMargins(0, 0, 0, 0);
        label_3 = new QLabel(frame_5);
        label_3->setObjectName(QString::fromUtf8("label_3"));
        label_3->setMinimumSize(QSize(0, 30));
        label_3->setAlignment(Qt::AlignCenter);

        verticalLayout_2->addWidget(label_3);


        verticalLayout->addWidget(frame_5);

        frame_12 = new QFrame(DKeyDisablePage);
        frame_12->setObjectName(QString::fromUtf8("frame_12"));
        frame_12->setFrameShape(QFrame::StyledPanel);
        frame_12->setFrameShadow(QFrame::Raised);
        horizontalLayout_8 = new QHBoxLayout(frame_12);
        horizontalLayout_8->setObjectName(QString::fromUtf8("horizontalLayout_8"));
        horizontalLayout_8->setContentsMargins(0, 0, 0, 0);
        label_KeyChar = new QLabel(frame_12);
        label_KeyChar->setObjectName(QString::fromUtf8("label_KeyChar"));
        label_KeyChar->setMinimumSize(QSize(0, 30));
        label_KeyChar->setMaximumSize(QSize(180, 30));
        label_KeyChar->setAlignment(Qt::AlignCenter);

        horizontalLayout_8->addWidget(label_KeyChar);


        verticalLayout->addWidget(frame_12);

        frame = new QFrame(DKeyDisablePage);
        frame->setObjectName(QString::fromUtf8("frame"));
        frame->setFrameShape(QFrame::StyledPanel);
        frame->setFrameShadow(QFrame::Raised);
        horizontalLayout = new QHBoxLayout(frame);
        horizontalLayout->setSpacing(15);
        horizontalLayout->setObjectName(QString::fromUtf8("horizontalLayout"));
        horizontalSpacer = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);

        horizontalLayout->addItem(horizontalSpacer);

        pushButton_OK = new QPushButton(frame);
        pushButton_OK->setObjectName(QString::fromUtf8("pushButton_OK"));
        pushButton_OK->setMinimumSize(QSize(82, 30));
        pushButton_OK->setMaximumSize(QSize(82, 30));

        horizontalLayout->addWidget(pushButton_OK);

        pushButton_Cancel = new QPushButton(frame);
        pushButton_Cancel->setObjectName(QString::fromUtf8("pushButton_Cancel"));
        pushButton_Cancel->setMinimumSize(QSize(82, 30));
        pushButton_Cancel->setMaximumSize(QSize(82, 30));

        horizontalLayout->addWidget(pushButton_Cancel);

        horizontalSpacer_2 = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);

        horizontalLayout->addItem(horizontalSpacer_2);


        verticalLayout->addWidget(frame);

        verticalSpacer_2 = new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);

        verticalLayout->addItem(verticalSpacer_2);


        retranslateUi(DKeyDisablePage);

        QMetaObject::connectSlotsByName(DKeyDisablePage);
    } // setupUi

    void retranslateUi(QWidget *DKeyDisablePage)
    {
        DKeyDisablePage->setWindowTitle(QCoreApplication::translate("DKeyDisablePage", "DKeyDisablePage", nullptr));
        label_3->setText(QCoreApplication::translate("DKeyDisablePage", "Disable", nullptr));
        label_KeyChar->setText(QString());
        pushButton_OK->setText(QCoreApplication::translate("DKeyDisablePage", "OK", nullptr));
        pushButton_Cancel->setText(QCoreApplication::translate("DKeyDisablePage", "Cancel", nullptr));
    } // retranslateUi

};

namespace Ui {
    class DKeyDisablePage: public Ui_DKeyDisablePage {};
} // namespace Ui

QT_END_NAMESPACE

#endif // UI_DKEYDISABLEPAGE_H
