/********************************************************************************
** Form generated from reading UI file 'macroMenuToolWidget.ui'
**
** Created by: Qt User Interface Compiler version 5.15.8
**
** WARNING! All changes made in this file will be lost when recompiling UI file!
********************************************************************************/

#ifndef UI_MACROMENUTOOLWIDGET_H
#define UI_MACROMENUTOOLWIDGET_H

#include <QtCore/QVariant>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>
#include <QtWidgets/QWidget>

QT_BEGIN_NAMESPACE

class Ui_macroMenuToolWidget
{
public:
    QVBoxLayout *verticalLayout;
    QLabel *label_Export;
    QLabel *label_Delete;
    QLabel *label_ModifyNanme;

    void setupUi(QWidget *macroMenuToolWidget)
    {
        if (macroMenuToolWidget->objectName().isEmpty())
            macroMenuToolWidget->setObjectName(QString::fromUtf8("macroMenuToolWidget"));
        macroMenuToolWidget->resize(330, 149);
        macroMenuToolWidget->setStyleSheet(QString::fromUtf8("QLabel{color: rgb(175, 175, 175); background-color: rgb(32, 32, 55); font: 75 10pt \"\345\276\256\350\275\257\351\233\205\351\273\221\";}\n"
"QLabel:hover{background-color: rgb(42, 42, 65);}"));
        verticalLayout = new QVBoxLayout(macroMenuToolWidget);
        verticalLayout->setSpacing(3);
        verticalLayout->setObjectName(QString::fromUtf8("verticalLayout"));
        verticalLayout->setContentsMargins(3, 3, 3, 3);
        label_Export = new QLabel(macroMenuToolWidget);
        label_Export->setObjectName(QString::fromUtf8("label_Export"));
        label_Export->setAlignment(Qt::AlignCenter);

        verticalLayout->addWidget(label_Export);

        label_Delete = new QLabel(macroMenuToolWidget);
        label_Delete->setObjectName(QString::fromUtf8("label_Delete"));
        label_Delete->setAlignment(Qt::AlignCenter);

        verticalLayout->addWidget(label_Delete);

        label_ModifyNanme = new QLabel(macroMenuToolWidget);
        label_ModifyNanme->setObjectName(QString::fromUtf8("label_ModifyNanme"));
        label_ModifyNanme->setAlignment(Qt::AlignCenter);

        verticalLayout->addWidget(label_ModifyNanme);


        retranslateUi(macroMenuToolWidget);

        QMetaObject::connectSlotsByName(macroMenuToolWidget);
    } // setupUi

    void retranslateUi(QWidget *macroMenuToolWidget)
    {
        macroMenuToolWidget->setWindowTitle(QCoreApplication::translate("macroMenuToolWidget", "Form", nullptr));
        label_Export->setText(QCoreApplication::translate("macroMenuToolWidget", "Export", nullptr));
        label_Delete->setText(QCoreApplication::translate("macroMenuToolWidget", "Delete", nullptr));
        label_ModifyNanme->setText(QCoreApplication::translate("macroMenuToolWidget", "Modify Name", nullptr));
    } // retranslateUi

};

namespace Ui {
    class macroMenuToolWidget: public Ui_macroMenuToolWidget {};
} // namespace Ui

QT_END_NAMESPACE

#endif // UI_MACROMENUTOOLWIDGET_H
