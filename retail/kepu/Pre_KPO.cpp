/*
 * Shows a period's KPO book on the shared register frame and sends it to print. Selekcija asks for
 * the period, Lista reads the ledger's rows for it through clsFin, and ListaEkrana turns them into
 * the numbered list with carry columns that the screen shows. Stampaj prints from the grid, not
 * from a new query, so the paper follows the rows displayed. An invalid period or a failed read
 * still gives a list with all its columns, only without rows.
 */
#include "retail/kepu/Pre_KPO.h"

#include "data/Sesija.h"
#include "data/Tekst.h"
#include "ledger/izvestaji/Firma.h"
#include "ledger/knjige/PrenosKnjige.h"
#include "ledger/nalozi/clsFin.h"
#include "retail/kepu/rptKPO.h"
#include "ui/forma/modRs.h"

namespace zorel {
namespace {
const QString kIznosPreKPO = QStringLiteral("##,##0.00");
// These names serve as ledger fields, screen fields and, after DONOS_ and PRENOS_, carry columns,
// so a rename must reach the grid columns and the print too.
const QStringList kPrihodiPreKPO = {QStringLiteral("Prihod_Proizvodi"),
                                    QStringLiteral("Prihod_Usluge"),
                                    QStringLiteral("Prihod_Ukupno")};

modRs::KolonaGrida iznosPreKPO(const char* polje, const char* naslov) {
    return {s(polje), s(naslov), 1800, true, modRs::Poravnanje::Desno, kIznosPreKPO};
}
}  // namespace

Pre_KPO::Pre_KPO(QWidget* parent)
    : RegistarKnjige({.ime = s("Pre_KPO"),
                      .naslov = s("KPO knjiga"),
                      .kolone = {{s("Red_Br"), s("Rbr."), 600},
                                 {s("Datum"), s("Datum"), 1100, true, modRs::Poravnanje::Opste,
                                  s("dd.mm.yyyy")},
                                 {s("Opis"), s("Opis knji`enja"), 4000},
                                 iznosPreKPO("Prihod_Proizvodi", "Prihod od prodaje proizvoda "),
                                 iznosPreKPO("Prihod_Usluge", "Prihod od izvr{enih usluga"),
                                 iznosPreKPO("Prihod_Ukupno", "Svega prihodi od delatnosti")},
                      .filteri = {s("Opis")},
                      .sume = s("Prihod_Proizvodi,Prihod_Usluge,Prihod_Ukupno"),
                      .naslovExcela = s("KPO knjiga"),
                      .dugmad = dugmadKnjige(),
                      .stalneKolone = true,
                      .izborKolona = false},
                     {.meni = "mnuKPO", .natpis = "KPO..", .izvoz = true}, parent) {}

bool Pre_KPO::Selekcija() {
    // Giving up before the first load sets blnOdustao for the session; later it just leaves the
    // loaded list as it is.
    if (!IzaberiPeriod()) {
        if (!ucitan()) sesija().blnOdustao = true;
        return false;
    }
    if (ucitan()) Ucitaj();
    return true;
}

RecordSet Pre_KPO::ListaEkrana(const RecordSet& knjiga) {
    using namespace AdoTip;
    QVector<PoljeDefinicija> polja = {
        {s("Red_Br"), adInteger, 4}, {s("Datum"), adDBTimeStamp, 8}, {s("Opis"), adVarWChar, 400}};
    // Three prefixes times three incomes give nine amount columns, for example
    // DONOS_Prihod_Usluge, so a row has twelve fields.
    for (const char* pre : {"", "DONOS_", "PRENOS_"})
        for (const QString& p : kPrihodiPreKPO)
            polja.push_back({QLatin1String(pre) + p, adDouble, 8});
    RecordSet z = RecordSet::napravi(polja);
    RecordSet k = knjiga;
    knjige::TekuciZbirovi zbirovi(kPrihodiPreKPO);
    int rb = 0;
    if (k.IsOpen()) k.MoveFirst();
    for (; k.IsOpen() && !k.BOF() && !k.Eof(); k.MoveNext()) {
        z.AddNew();
        z.setValue(s("Red_Br"), ++rb);
        z.setValue(s("Datum"), k.value(s("Datum")));
        // The text as stored: the print draws Unicode.
        z.setValue(s("Opis"), k.value(s("Opis")));
        for (const QString& p : kPrihodiPreKPO) z.setValue(p, k.value(p));
        // One zbirovi object runs through the whole loop, so the rows must pass in ledger order.
        zbirovi.upisi(z, k);
        z.Update();
    }
    if (z.RecordCount() > 0) z.MoveFirst();
    return z;
}

RecordSet Pre_KPO::Lista() {
    clsFin fin;
    if (!dtOd.isValid() || !dtDo.isValid() ||
        !fin.Izlistaj_KPO(dtOd.startOfDay(), dtDo.startOfDay()))
        return ListaEkrana(RecordSet());
    return ListaEkrana(fin.rsLista);
}

void Pre_KPO::Stampaj() {
    if (brojRedova() == 0) return;
    rptKPO::Prikazi(ledger::izvestaji::DajPodatkeFirme(), modRs::PrikazaniRedovi(grid()));
    activateWindow();
}

}  // namespace zorel
