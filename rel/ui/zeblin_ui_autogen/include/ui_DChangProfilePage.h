/********************************************************************************
** Form generated from reading UI file 'DChangProfilePage.ui'
**
** Created by: Qt User Interface Compiler version 5.15.8
**
** WARNING! All changes made in this file will be lost when recompiling UI file!
********************************************************************************/

#ifndef UI_DCHANGPROFILEPAGE_H
#define UI_DCHANGPROFILEPAGE_H

#include <QtCore/QVariant>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QVBoxLayout>
#include <QtWidgets/QWidget>

QT_BEGIN_NAMESPACE

class Ui_DChangProfilePage
{
public:
    QVBoxLayout *verticalLayout;
    QSpacerItem *verticalSpacer_Top;
    QFrame *frame_44;
    QVBoxLayout *verticalLayout_Profile;
    QLabel *label_2;
    QHBoxLayout *horizontalLayout_List;
    QSpacerItem *horizontalSpacer_Left;
    QComboBox *comboBox_Profile;
    QSpacerItem *horizontalSpacer_Right;
    QSpacerItem *verticalSpacer_Bottom;

    void setupUi(QWidget *DChangProfilePage)
    {
        if (DChangProfilePage->objectName().isEmpty())
            DChangProfilePage->setObjectName(QString::fromUtf8("DChangProfilePage"));
        DChangProfilePage->resize(462, 176);
        verticalLayout = new QVBoxLayout(DChangProfilePage);
        verticalLayout->setSpacing(6);
        verticalLayout->setObjectName(QString::fromUtf8("verticalLayout"));
        verticalLayout->setContentsMargins(3, 3, 3, 3);
        verticalSpacer_Top = new QSpacerItem(20, 20, QSizePolicy::Minimum, QSizePolicy::Expanding);

        verticalLayout->addItem(verticalSpacer_Top);

        frame_44 = new QFrame(DChangProfilePage);
        frame_44->setObjectName(QString::fromUtf8("frame_44"));
        frame_44->setFrameShape(QFrame::NoFrame);
        verticalLayout_Profile = new QVBoxLayout(frame_44);
        verticalLayout_Profile->setSpacing(6);
        verticalLayout_Profile->setObjectName(QString::fromUtf8("verticalLayout_Profile"));
        verticalLayout_Profile->setContentsMargins(0, 0, 0, 0);
        label_2 = new QLabel(frame_44);
        label_2->setObjectName(QString::fromUtf8("label_2"));
        label_2->setMinimumSize(QSize(0, 30));
        label_2->setStyleSheet(QString::fromUtf8("color: rgb(195, 195, 195); font-size: 11pt; font-weight: bold;"));
        label_2->setAlignment(Qt::AlignCenter);

        verticalLayout_Profile->addWidget(label_2);

        horizontalLayout_List = new QHBoxLayout();
        horizontalLayout_List->setObjectName(QString::fromUtf8("horizontalLayout_List"));
        horizontalSpacer_Left = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);

        horizontalLayout_List->addItem(horizontalSpacer_Left);

        comboBox_Profile = new QComboBox(frame_44);
        comboBox_Profile->setObjectName(QString::fromUtf8("comboBox_Profile"));
        comboBox_Profile->setMinimumSize(QSize(200, 26));
        comboBox_Profile->setStyleSheet(QString::fromUtf8("QComboBox{background-color: rgb(26, 27, 49); color: rgb(175, 175, 175); font-size: 10pt; font-weight: bold; border: 1px solid rgb(209, 209, 209); border-radius: 4px; padding-left: 5px;}\n"
"QComboBox:hover{border: 1px solid rgb(255, 143, 31);}\n"
"QComboBox::drop-down{width: 20px; border: none; background: transparent;}\n"
"QComboBox::down-arrow{image: url(:/images/publicIco/comboxDef.png); width: 14px; height: 14px;}\n"
"QComboBox::down-arrow:on{image: url(:/images/publicIco/comboxSel.png);}\n"
"QComboBox QAbstractItemView{background-color: rgb(26, 27, 49); color: rgb(175, 175, 175); outline: 0px;}\n"
"QComboBox QAbstractItemView::item{min-height: 40px; padding-left: 10px;}"));

        horizontalLayout_List->addWidget(comboBox_Profile);

        horizontalSpacer_Right = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);

        horizontalLayout_List->addItem(horizontalSpacer_Right);


        verticalLayout_Profile->addLayout(horizontalLayout_List);


        verticalLayout->addWidget(frame_44);

        verticalSpacer_Bottom = new QSpacerItem(20, 20, QSizePolicy::Minimum, QSizePolicy::Expanding);

        verticalLayout->addItem(verticalSpacer_Bottom);


        retranslateUi(DChangProfilePage);

        QMetaObject::connectSlotsByName(DChangProfilePage);
    } // setupUi

    void retranslateUi(QWidget *DChangProfilePage)
    {
        DChangProfilePage->setWindowTitle(QCoreApplication::translate("DChangProfilePage", "Form", nullptr));
        label_2->setText(QCoreApplication::translate("DChangProfilePage", "Assign Profile", nullptr));
    } // retranslateUi

};

namespace Ui {
    class DChangProfilePage: public Ui_DChangProfilePage {};
} // namespace Ui

QT_END_NAMESPACE

#endif // UI_DCHANGPROFILEPAGE_H
