/********************************************************************************
** Form generated from reading UI file 'DSeniorKeysBindingPage.ui'
**
** Created by: Qt User Interface Compiler version 5.15.8
**
** WARNING! All changes made in this file will be lost when recompiling UI file!
********************************************************************************/

#ifndef UI_DSENIORKEYSBINDINGPAGE_H
#define UI_DSENIORKEYSBINDINGPAGE_H

#include <QtCore/QVariant>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QVBoxLayout>
#include <QtWidgets/QWidget>

QT_BEGIN_NAMESPACE

class Ui_DSeniorKeysBindingPage
{
public:
    QVBoxLayout *verticalLayout;
    QFrame *frame_44;
    QVBoxLayout *verticalLayout_2;
    QSpacerItem *verticalSpacer;
    QLabel *label_2;
    QComboBox *comboBox_SeniorKeys;
    QSpacerItem *verticalSpacer_2;

    void setupUi(QWidget *DSeniorKeysBindingPage)
    {
        if (DSeniorKeysBindingPage->objectName().isEmpty())
            DSeniorKeysBindingPage->setObjectName(QString::fromUtf8("DSeniorKeysBindingPage"));
        DSeniorKeysBindingPage->resize(457, 178);
        verticalLayout = new QVBoxLayout(DSeniorKeysBindingPage);
        verticalLayout->setSpacing(6);
        verticalLayout->setObjectName(QString::fromUtf8("verticalLayout"));
        frame_44 = new QFrame(DSeniorKeysBindingPage);
        frame_44->setObjectName(QString::fromUtf8("frame_44"));
        frame_44->setFrameShape(QFrame::StyledPanel);
        frame_44->setFrameShadow(QFrame::Raised);
        verticalLayout_2 = new QVBoxLayout(frame_44);
        verticalLayout_2->setSpacing(1);
        verticalLayout_2->setObjectName(QString::fromUtf8("verticalLayout_2"));
        verticalSpacer = new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);

        verticalLayout_2->addItem(verticalSpacer);

        label_2 = new QLabel(frame_44);
        label_2->setObjectName(QString::fromUtf8("label_2"));

        verticalLayout_2->addWidget(label_2);

        comboBox_SeniorKeys = new QComboBox(frame_44);
        comboBox_SeniorKeys->setObjectName(QString::fromUtf8("comboBox_SeniorKeys"));
        comboBox_SeniorKeys->setMinimumSize(QSize(0, 24));
        comboBox_SeniorKeys->setStyleSheet(QString::fromUtf8("QComboBox{background-color: rgb(26, 27, 49); border: 1px solid rgb(46, 47, 80); color: rgb(158, 158, 158); font: 75 10pt \"Sans Serif\"; padding-left: 5px; border-radius: 4px;}\n"
"QComboBox:hover{border: 1px solid rgb(255, 143, 31);}\n"
"QComboBox QAbstractItemView::item{height: 40px; padding-left: 10px;}\n"
"QComboBox QAbstractItemView{outline: 0px;}\n"
"QComboBox::drop-down{width: 20px; padding-right: 3px; background: transparent; border: none;}\n"
"QComboBox::down-arrow{width: 14px; height: 14px; image: url(:/images/publicIco/comboxDef.png);}\n"
"QComboBox::down-arrow:hover{image: url(:/images/publicIco/comboxDef.png);}\n"
"QComboBox::down-arrow:on{image: url(:/images/publicIco/comboxSel.png);}"));

        verticalLayout_2->addWidget(comboBox_SeniorKeys);

        verticalSpacer_2 = new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);

        verticalLayout_2->addItem(verticalSpacer_2);


        verticalLayout->addWidget(frame_44);


        retranslateUi(DSeniorKeysBindingPage);

        QMetaObject::connectSlotsByName(DSeniorKeysBindingPage);
    } // setupUi

    void retranslateUi(QWidget *DSeniorKeysBindingPage)
    {
        DSeniorKeysBindingPage->setWindowTitle(QCoreApplication::translate("DSeniorKeysBindingPage", "DSeniorKeysBindingPage", nullptr));
        label_2->setText(QCoreApplication::translate("DSeniorKeysBindingPage", "Senior Keys", nullptr));
    } // retranslateUi

};

namespace Ui {
    class DSeniorKeysBindingPage: public Ui_DSeniorKeysBindingPage {};
} // namespace Ui

QT_END_NAMESPACE

#endif // UI_DSENIORKEYSBINDINGPAGE_H
