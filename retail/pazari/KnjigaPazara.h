// The takings register's rows without a window: the selection, the header rows with their
// base and tax, one row read again, the day's recapitulation, the description lines of the list
// print, the renumbering by date and the book of issued invoices of the takings (rptKIR).
#pragma once
#include "data/RecordSet.h"
#include "ui/report/StopePdv.h"

#include <QDateTime>
#include <QString>
#include <vector>

namespace zorel::knjigaPazara {

// What the register lists; an id of 0 leaves its part open, the dates likewise when invalid.
struct Selekcija {
    int zlgId = 0, trId = 0, porId = 0, nplId = 0, vpkId = 0, smrId = 0;
    QString strZlg, strTr, strPor, strNpl, strVpk, strSmr;
    QDateTime dtOd, dtDo;
    int lngNasLager = 2;  // 0 own locations only, 1 foreign only, 2 all
    // 1 January to 31 December of today's year, all locations.
    static Selekcija Pocetna();
};

// The empty header set (Paz_ID ... Pj_Red_Br).
RecordSet NoviSkup();
// The rows of the selection by Paz_Datum, Paz_Red_Br; an ordinal of 0 shows the previous
// positive one in date order (1 when none). A failed read (reported) gives a closed set.
RecordSet Lista(const Selekcija& sel);
// The row as the list shows it, its ordinal as stored; a closed set when it cannot be read.
RecordSet Red(int pazId);
// "Ukupno na dan po lageru": the eleven lines (Stavka, Vrednost) of the location's day, or none.
RecordSet Rekapitulacija(int zlgId, const QDate& dan);
// Description lines of the list print (Rbr, Labela, Tekst).
RecordSet Labele(const Selekcija& sel);
// The rows (ids in the order given) get the ordinals 1, 2, 3 ... in one transaction, under the
// numbering locks of their years: on a failure (reported) every row keeps its old ordinal. Under
// full locking a row posted to the ledger keeps its ordinal (its place still counts). Rows
// outside the list keep theirs; where one of them holds an ordinal of its year given here, the
// unique ordinals refuse the renumbering ("Redni broj ve} postoji !"). False on a failure.
bool Slozi(const std::vector<int>& ids);

struct KIR {
    RecordSet redovi;  // rptKIR's data table
    report::Stope stope;
};
// One record per header row: the two highest positive rates fill the rated slots.
KIR ZaKIR(const RecordSet& lista);
// P5: "Lager, KAR:Visa, Status:RDP, PDV:20,00 %".
QString OpisKIR(const QString& lager, const QString& nacin, const QString& status,
                const QVariant& stopa);

}  // namespace zorel::knjigaPazara
