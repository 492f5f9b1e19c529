// rptTK: the printed trade book over the book of clsTK. The page header names the book, the
// store, the firm, its trader and place; from page 2 a "DONOS:" band carries the sums brought
// to the page's first row, every page but the last ends with "PRENOS:" and the sums of its last
// row, and the report footer totals the printed rows ("UKUPNO:").
#pragma once
#include "ledger/izvestaji/Firma.h"
#include "ui/report/Izvestaj.h"

#include <QDate>

namespace zorel::rptTK {

struct Postavke {
    QDate dtDo;         // the period's end: from 2010 on the title is "KEPU knjiga"
    QString strNaslov;  // the "NASLOV" parameter of "Pre_TK"; when set it wins
    QString txtLager;   // the store's name
    ledger::izvestaji::PodaciFirme firma;
};

report::Izvestaj napravi(const Postavke& p);
void Prikazi(const Postavke& p, const RecordSet& knjiga);

}  // namespace zorel::rptTK
