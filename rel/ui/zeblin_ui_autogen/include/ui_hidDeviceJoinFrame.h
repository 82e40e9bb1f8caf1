/********************************************************************************
** Form generated from reading UI file 'hidDeviceJoinFrame.ui'
**
** Created by: Qt User Interface Compiler version 5.15.8
**
** WARNING! All changes made in this file will be lost when recompiling UI file!
********************************************************************************/

#ifndef UI_HIDDEVICEJOINFRAME_H
#define UI_HIDDEVICEJOINFRAME_H

#include <QtCore/QVariant>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QWidget>

QT_BEGIN_NAMESPACE

class Ui_hidDeviceJoinFrame
{
public:
    QHBoxLayout *horizontalLayout;
    QFrame *frame_Bg666;
    QHBoxLayout *horizontalLayout_3;
    QGridLayout *gridLayout;
    QSpacerItem *verticalSpacer;
    QSpacerItem *horizontalSpacer;
    QFrame *frame_hidSpace;
    QHBoxLayout *horizontalLayout_2;
    QSpacerItem *horizontalSpacer_2;
    QSpacerItem *verticalSpacer_2;

    void setupUi(QWidget *hidDeviceJoinFrame)
    {
        if (hidDeviceJoinFrame->objectName().isEmpty())
            hidDeviceJoinFrame->setObjectName(QString::fromUtf8("hidDeviceJoinFrame"));
        hidDeviceJoinFrame->resize(1104, 477);
        hidDeviceJoinFrame->setStyleSheet(QString::fromUtf8("QWidget#hidDeviceJoinFrame\n"
"{\n"
"	background-color: rgb(26, 27, 49);\n"
"}\n"
""));
        horizontalLayout = new QHBoxLayout(hidDeviceJoinFrame);
        horizontalLayout->setSpacing(0);
        horizontalLayout->setObjectName(QString::fromUtf8("horizontalLayout"));
        horizontalLayout->setContentsMargins(0, 0, 0, 0);
        frame_Bg666 = new QFrame(hidDeviceJoinFrame);
        frame_Bg666->setObjectName(QString::fromUtf8("frame_Bg666"));
        frame_Bg666->setStyleSheet(QString::fromUtf8("QFrame#frame_Bg666\n"
"{\n"
"	border: 0px solid rgb(255, 0, 0);\n"
"}"));
        frame_Bg666->setFrameShape(QFrame::StyledPanel);
        frame_Bg666->setFrameShadow(QFrame::Raised);
        horizontalLayout_3 = new QHBoxLayout(frame_Bg666);
        horizontalLayout_3->setObjectName(QString::fromUtf8("horizontalLayout_3"));
        gridLayout = new QGridLayout();
        gridLayout->setSpacing(0);
        gridLayout->setObjectName(QString::fromUtf8("gridLayout"));
        verticalSpacer = new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);

        gridLayout->addItem(verticalSpacer, 0, 1, 1, 1);

        horizontalSpacer = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);

        gridLayout->addItem(horizontalSpacer, 1, 0, 1, 1);

        frame_hidSpace = new QFrame(frame_Bg666);
        frame_hidSpace->setObjectName(QString::fromUtf8("frame_hidSpace"));
        frame_hidSpace->setMinimumSize(QSize(500, 180));
        frame_hidSpace->setStyleSheet(QString::fromUtf8("/*QFrame#frame_hidSpace\n"
"{\n"
"	border: 1px solid rgb(255, 0, 0);\n"
"}*/"));
        frame_hidSpace->setFrameShape(QFrame::StyledPanel);
        frame_hidSpace->setFrameShadow(QFrame::Raised);
        horizontalLayout_2 = new QHBoxLayout(frame_hidSpace);
        horizontalLayout_2->setSpacing(0);
        horizontalLayout_2->setObjectName(QString::fromUtf8("horizontalLayout_2"));
        horizontalLayout_2->setContentsMargins(0, 0, 0, 0);

        gridLayout->addWidget(frame_hidSpace, 1, 1, 1, 1);

        horizontalSpacer_2 = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);

        gridLayout->addItem(horizontalSpacer_2, 1, 2, 1, 1);

        verticalSpacer_2 = new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);

        gridLayout->addItem(verticalSpacer_2, 2, 1, 1, 1);


        horizontalLayout_3->addLayout(gridLayout);


        horizontalLayout->addWidget(frame_Bg666);


        retranslateUi(hidDeviceJoinFrame);

        QMetaObject::connectSlotsByName(hidDeviceJoinFrame);
    } // setupUi

    void retranslateUi(QWidget *hidDeviceJoinFrame)
    {
        hidDeviceJoinFrame->setWindowTitle(QCoreApplication::translate("hidDeviceJoinFrame", "Form", nullptr));
    } // retranslateUi

};

namespace Ui {
    class hidDeviceJoinFrame: public Ui_hidDeviceJoinFrame {};
} // namespace Ui

QT_END_NAMESPACE

#endif // UI_HIDDEVICEJOINFRAME_H
