/********************************************************************************
** Form generated from reading UI file 'DResetDefaultPage.ui'
**
** Created by: Qt User Interface Compiler version 5.15.8
**
** WARNING! All changes made in this file will be lost when recompiling UI file!
********************************************************************************/

#ifndef UI_DRESETDEFAULTPAGE_H
#define UI_DRESETDEFAULTPAGE_H

#include <QtCore/QVariant>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QVBoxLayout>
#include <QtWidgets/QWidget>

QT_BEGIN_NAMESPACE

class Ui_DResetDefaultPage
{
public:
    QVBoxLayout *verticalLayout;
    QFrame *frame_Top2;
    QHBoxLayout *horizontalLayout_Top2;
    QSpacerItem *horizontalSpacer_Top2;
    QRadioButton *radioButton_LightPress;
    QRadioButton *radioButton_HeavyPress;
    QSpacerItem *verticalSpacer_Top;
    QLabel *label_3;
    QLabel *label_KeyChar;
    QHBoxLayout *horizontalLayout_Buttons;
    QSpacerItem *horizontalSpacer_Left;
    QPushButton *pushButton_OK;
    QPushButton *pushButton_Cancel;
    QSpacerItem *horizontalSpacer_Right;
    QSpacerItem *verticalSpacer_Bottom;

    void setupUi(QWidget *DResetDefaultPage)
    {
        if (DResetDefaultPage->objectName().isEmpty())
            DResetDefaultPage->setObjectName(QString::fromUtf8("DResetDefaultPage"));
        DResetDefaultPage->resize(465, 179);
        verticalLayout = new QVBoxLayout(DResetDefaultPage);
        verticalLayout->setSpacing(6);
        verticalLayout->setObjectName(QString::fromUtf8("verticalLayout"));
        verticalLayout->setContentsMargins(3, 3, 3, 3);
        frame_Top2 = new QFrame(DResetDefaultPage);
        frame_Top2->setObjectName(QString::fromUtf8("frame_Top2"));
        frame_Top2->setFrameShape(QFrame::NoFrame);
        horizontalLayout_Top2 = new QHBoxLayout(frame_Top2);
        horizontalLayout_Top2->setObjectName(QString::fromUtf8("horizontalLayout_Top2"));
        horizontalLayout_Top2->setContentsMargins(0, 0, 0, 0);
        horizontalSpacer_Top2 = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);

        horizontalLayout_Top2->addItem(horizontalSpacer_Top2);

        radioButton_LightPress = new QRadioButton(frame_Top2);
        radioButton_LightPress->setObjectName(QString::fromUtf8("radioButton_LightPress"));
        radioButton_LightPress->setChecked(true);

        horizontalLayout_Top2->addWidget(radioButton_LightPress);

        radioButton_HeavyPress = new QRadioButton(frame_Top2);
        radioButton_HeavyPress->setObjectName(QString::fromUtf8("radioButton_HeavyPress"));

        horizontalLayout_Top2->addWidget(radioButton_HeavyPress);


        verticalLayout->addWidget(frame_Top2);

        verticalSpacer_Top = new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Expanding);

        verticalLayout->addItem(verticalSpacer_Top);

        label_3 = new QLabel(DResetDefaultPage);
        label_3->setObjectName(QString::fromUtf8("label_3"));
        label_3->setMinimumSize(QSize(0, 30));
        label_3->setAlignment(Qt::AlignCenter);

        verticalLayout->addWidget(label_3);

        label_KeyChar = new QLabel(DResetDefaultPage);
        label_KeyChar->setObjectName(QString::fromUtf8("label_KeyChar"));
        label_KeyChar->setMinimumSize(QSize(180, 30));
        label_KeyChar->setMaximumSize(QSize(180, 30));
        label_KeyChar->setText(QString::fromUtf8("NULL"));
        label_KeyChar->setAlignment(Qt::AlignCenter);

        verticalLayout->addWidget(label_KeyChar, 0, Qt::AlignHCenter);

        horizontalLayout_Buttons = new QHBoxLayout();
        horizontalLayout_Buttons->setSpacing(15);
        horizontalLayout_Buttons->setObjectName(QString::fromUtf8("horizontalLayout_Buttons"));
        horizontalLayout_Buttons->setContentsMargins(-1, 9, -1, -1);
        horizontalSpacer_Left = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);

        horizontalLayout_Buttons->addItem(horizontalSpacer_Left);

        pushButton_OK = new QPushButton(DResetDefaultPage);
        pushButton_OK->setObjectName(QString::fromUtf8("pushButton_OK"));
        pushButton_OK->setMinimumSize(QSize(180, 30));
        pushButton_OK->setMaximumSize(QSize(180, 30));

        horizontalLayout_Buttons->addWidget(pushButton_OK);

        pushButton_Cancel = new QPushButton(DResetDefaultPage);
        pushButton_Cancel->setObjectName(QString::fromUtf8("pushButton_Cancel"));
        pushButton_Cancel->setMinimumSize(QSize(75, 30));
        pushButton_Cancel->setMaximumSize(QSize(75, 30));

        horizontalLayout_Buttons->addWidget(pushButton_Cancel);

        horizontalSpacer_Right = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);

        horizontalLayout_Buttons->addItem(horizontalSpacer_Right);


        verticalLayout->addLayout(horizontalLayout_Buttons);

        verticalSpacer_Bottom = new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);

        verticalLayout->addItem(verticalSpacer_Bottom);


        retranslateUi(DResetDefaultPage);

        QMetaObject::connectSlotsByName(DResetDefaultPage);
    } // setupUi

    void retranslateUi(QWidget *DResetDefaultPage)
    {
        DResetDefaultPage->setWindowTitle(QCoreApplication::translate("DResetDefaultPage", "Form", nullptr));
        radioButton_LightPress->setText(QCoreApplication::translate("DResetDefaultPage", "Light Press", nullptr));
        radioButton_HeavyPress->setText(QCoreApplication::translate("DResetDefaultPage", "Heavy Press", nullptr));
        label_3->setText(QCoreApplication::translate("DResetDefaultPage", "Default", nullptr));
        pushButton_OK->setText(QCoreApplication::translate("DResetDefaultPage", "OK", nullptr));
        pushButton_Cancel->setText(QCoreApplication::translate("DResetDefaultPage", "Cancel", nullptr));
    } // retranslateUi

};

namespace Ui {
    class DResetDefaultPage: public Ui_DResetDefaultPage {};
} // namespace Ui

QT_END_NAMESPACE

#endif // UI_DRESETDEFAULTPAGE_H
