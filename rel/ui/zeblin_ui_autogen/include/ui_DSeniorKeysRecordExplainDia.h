/********************************************************************************
** Form generated from reading UI file 'DSeniorKeysRecordExplainDia.ui'
**
** Created by: Qt User Interface Compiler version 5.15.8
**
** WARNING! All changes made in this file will be lost when recompiling UI file!
********************************************************************************/

#ifndef UI_DSENIORKEYSRECORDEXPLAINDIA_H
#define UI_DSENIORKEYSRECORDEXPLAINDIA_H

#include <QtCore/QVariant>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QVBoxLayout>
#include <QtWidgets/QWidget>

QT_BEGIN_NAMESPACE

class Ui_DSeniorKeysRecordExplainDia
{
public:
    QVBoxLayout *verticalLayout;
    QStackedWidget *stackedWidget;
    QWidget *page_Explain01;
    QVBoxLayout *verticalLayout_2;
    QLabel *label_KeyRecordExplain;
    QWidget *page_Explain02;
    QVBoxLayout *verticalLayout_3;
    QLabel *label_DksMtTglExplain;
    QWidget *page_Explain03;

    void setupUi(QWidget *DSeniorKeysRecordExplainDia)
    {
        if (DSeniorKeysRecordExplainDia->objectName().isEmpty())
            DSeniorKeysRecordExplainDia->setObjectName(QString::fromUtf8("DSeniorKeysRecordExplainDia"));
        DSeniorKeysRecordExplainDia->resize(472, 274);
        DSeniorKeysRecordExplainDia->setWindowTitle(QString::fromUtf8("DSeniorKeysRecordExplainDia"));
        DSeniorKeysRecordExplainDia->setStyleSheet(QString::fromUtf8("QLabel\n"
"{	\n"
"	font: 75 10pt \"\345\276\256\350\275\257\351\233\205\351\273\221\";\n"
"	color: rgb(204, 204, 204);\n"
"}"));
        verticalLayout = new QVBoxLayout(DSeniorKeysRecordExplainDia);
        verticalLayout->setSpacing(6);
        verticalLayout->setObjectName(QString::fromUtf8("verticalLayout"));
        verticalLayout->setContentsMargins(3, 3, 3, 3);
        stackedWidget = new QStackedWidget(DSeniorKeysRecordExplainDia);
        stackedWidget->setObjectName(QString::fromUtf8("stackedWidget"));
        page_Explain01 = new QWidget();
        page_Explain01->setObjectName(QString::fromUtf8("page_Explain01"));
        verticalLayout_2 = new QVBoxLayout(page_Explain01);
        verticalLayout_2->setSpacing(6);
        verticalLayout_2->setObjectName(QString::fromUtf8("verticalLayout_2"));
        verticalLayout_2->setContentsMargins(6, 6, 6, 6);
        label_KeyRecordExplain = new QLabel(page_Explain01);
        label_KeyRecordExplain->setObjectName(QString::fromUtf8("label_KeyRecordExplain"));
        label_KeyRecordExplain->setStyleSheet(QString::fromUtf8(""));
        label_KeyRecordExplain->setWordWrap(true);

        verticalLayout_2->addWidget(label_KeyRecordExplain);

        stackedWidget->addWidget(page_Explain01);
        page_Explain02 = new QWidget();
        page_Explain02->setObjectName(QString::fromUtf8("page_Explain02"));
        verticalLayout_3 = new QVBoxLayout(page_Explain02);
        verticalLayout_3->setSpacing(6);
        verticalLayout_3->setObjectName(QString::fromUtf8("verticalLayout_3"));
        verticalLayout_3->setContentsMargins(6, 6, 6, 6);
        label_DksMtTglExplain = new QLabel(page_Explain02);
        label_DksMtTglExplain->setObjectName(QString::fromUtf8("label_DksMtTglExplain"));
        label_DksMtTglExplain->setWordWrap(true);

        verticalLayout_3->addWidget(label_DksMtTglExplain);

        stackedWidget->addWidget(page_Explain02);
        page_Explain03 = new QWidget();
        page_Explain03->setObjectName(QString::fromUtf8("page_Explain03"));
        stackedWidget->addWidget(page_Explain03);

        verticalLayout->addWidget(stackedWidget);


        retranslateUi(DSeniorKeysRecordExplainDia);

        stackedWidget->setCurrentIndex(0);


        QMetaObject::connectSlotsByName(DSeniorKeysRecordExplainDia);
    } // setupUi

    void retranslateUi(QWidget *DSeniorKeysRecordExplainDia)
    {
        label_KeyRecordExplain->setText(QCoreApplication::translate("DSeniorKeysRecordExplainDia", "When \"Single Key\" is selected, simply click a certain key to complete key configuration; \n"
"When \"Key Combination\" is selected, at least one combination key and one other key need to be selected to complete the input of the combination key, such as L_Shift+A or L_Shift+L_Ctrl+A;", nullptr));
        label_DksMtTglExplain->setText(QCoreApplication::translate("DSeniorKeysRecordExplainDia", "TextLabel", nullptr));
        (void)DSeniorKeysRecordExplainDia;
    } // retranslateUi

};

namespace Ui {
    class DSeniorKeysRecordExplainDia: public Ui_DSeniorKeysRecordExplainDia {};
} // namespace Ui

QT_END_NAMESPACE

#endif // UI_DSENIORKEYSRECORDEXPLAINDIA_H
