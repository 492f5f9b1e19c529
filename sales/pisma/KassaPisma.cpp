/*
 * Turns a letter into the texts and table rows of its printed note. SaPDV splits amounts into base
 * and tax: a list with a single invoice is told in the description, a longer one fills table rows
 * and brings totals per rate, and a letter without invoices shows its own amounts. BezPDV gives
 * just the gross amount of each outgoing invoice. Amounts are printed without their sign, which in
 * SaPDV still decides the title.
 */
#include "sales/pisma/KassaPisma.h"

#include "data/Tekst.h"
#include "ui/report/Izvestaj.h"
#include "ui/report/StopePdv.h"

#include <cmath>

namespace zorel::kassaPisma {

namespace {

QString iznosKasse(double x) { return report::formatirajBroj(x, s("#00.00")); }
QString zbirKasse(double x) { return report::formatirajBroj(x, s("#,#00.00")); }
QString stopaKasse(double x) { return report::formatirajBroj(std::abs(x), s("##,##0.00")); }

// "Osnovica: ..;  Stopa: ..%;  Porez: ..;  Ukupno: ..", each item after `pre`.
QString stavkeIznosa(double osnovica, double stopa, double porez, double ukupno,
                     const QString& pre) {
    return pre + s("Osnovica: ") + iznosKasse(osnovica) + s(";  ") + pre + s("Stopa: ") +
           stopaKasse(stopa) + s("%;  ") + pre + s("Porez: ") + iznosKasse(porez) + s(";  ") + pre +
           s("Ukupno: ") + iznosKasse(ukupno);
}

}  // namespace

QString NapomenaZaPDV() {
    return s(
        "Ovo odobrenje dostavljamo Vam u 2 primerka od kojih jedan zadr`avate u svojoj "
        "evidenciji, a drugi potpisan i overen sa Va{e strane u delu OBAVE[TENJE O "
        "KOREKCIJI ODBITKA PRETHODNOG PDV-a, potrebno je da nam u originalu vratite kako "
        "bismo u na{em knjigovodstvu mogli da sprovedemo knji`enje ovog knji`nog pisma i da "
        "izvr{imo korekciju poreske obaveze u skladu sa odredbama ~l. 21. i 31. Zakona o "
        "PDV\n(Sl. glasnik RS br. 84/2004 i 86/2004).");
}

Kassa SaPDV(const Pismo& p) {
    Kassa k;
    k.napomena = NapomenaZaPDV();
    if (p.potrazuje < 0 || p.duguje < 0) {
        k.naslov = s("Knji`no odobrenje br. ") + p.brDok;
    } else {
        k.naslov = s("Knji`no zadu`enje br. ") + p.brDok;
        // The note is worded for an "odobrenje"; both words pass through s() as the note did, so
        // that the search compares converted text with converted text.
        k.napomena.replace(s("odobrenje"), s("zadu`enje"));
    }
    if (!p.vrstaOznaka.isEmpty()) k.osnov = s("Osnov: ") + p.vrstaNaziv;
    k.lblKupac = p.duguje != 0 ? s("Kupac:") : s("Dobavlja~:");
    k.datum = p.datum.toString(s("dd.MM.yyyy"));

    const QString opis = p.opis.trimmed();
    k.opis = opis;
    std::vector<double> stope;
    for (const std::vector<Racun>* lista : {&p.izlazni, &p.ulazni}) {
        const bool izlazni = lista == &p.izlazni;
        for (const Racun& r : *lista) {
            // The sign is dropped after the subtraction: -120 with tax -20 gives base 100 and tax
            // 20, just as 120 with 20 does.
            const double osnovica = std::abs(r.iznos - r.porez), porez = std::abs(r.porez);
            // An invoice without a number gets no table row, yet its amounts still count in the
            // totals below.
            if (lista->size() > 1 && !r.broj.isEmpty())
                k.redovi.push_back({r.broj, osnovica, std::abs(r.stopa), porez, std::abs(r.iznos)});
            if (lista->size() == 1) {
                // An outgoing invoice starts at once when the description is empty; a received one
                // takes a new line in either case, as an outgoing one may stand before it.
                if (!izlazni || !opis.isEmpty()) k.opis += QLatin1Char('\n');
                k.opis += s("\tZa ra~un br. ") + r.broj + s("; ") +
                          stavkeIznosa(osnovica, r.stopa, porez, std::abs(r.iznos),
                                       izlazni ? QString() : s("\t"));
            }
            stope.push_back(std::abs(r.stopa));
        }
    }
    k.zaglavlje = !k.redovi.empty();

    // One list with several invoices is enough to total both: two outgoing and one received give
    // totals over three. With exactly one invoice in each list neither branch runs and ukupno
    // stays empty.
    if (p.izlazni.size() > 1 || p.ulazni.size() > 1) {
        const report::Stope st = report::StopeIzVrednosti(stope);
        double osnovice[2] = {0, 0}, porezi[2] = {0, 0}, sve = 0;
        for (const std::vector<Racun>* lista : {&p.izlazni, &p.ulazni})
            for (const Racun& r : *lista) {
                const double osnovica = std::abs(r.iznos - r.porez), porez = std::abs(r.porez);
                sve += osnovica + porez;
                const int slot = report::SlotStope(st, std::abs(r.stopa));
                // An invoice whose rate falls in neither slot is already in sve, so the amounts
                // per rate can add up to less than "Sve ukupno".
                if (slot == 0) continue;
                osnovice[slot - 1] += osnovica;
                porezi[slot - 1] += porez;
            }
        k.ukupno = s("Ukupno: ");
        const double slotovi[2] = {st.prva, st.druga};
        QString sirina;
        for (int i = 0; i < 2; ++i) {
            if (slotovi[i] <= 0) continue;
            // The captions padded to the first's width, so the amounts line up.
            QString o = s("Osnovica ") + report::TekstStope(slotovi[i]) + s("%:");
            QString pz = s("Porez ") + report::TekstStope(slotovi[i]) + s("%:");
            if (i == 0) sirina = o;
            o = o.leftJustified(sirina.size() + 1);
            // "Porez" is three letters shorter than "Osnovica", hence the 3: with a first caption
            // of 13 characters the base captions are padded to 14 and the tax captions to 11. If
            // the first rate is skipped, sirina stays empty and nothing is padded.
            pz = pz.leftJustified(sirina.size() - 3 + 1);
            k.ukupno +=
                s("\n\t") + o + zbirKasse(osnovice[i]) + s(";  \t") + pz + zbirKasse(porezi[i]);
        }
        k.ukupno += s("\n\tSve ukupno:   ") + zbirKasse(sve);
    } else if (p.izlazni.empty() && p.ulazni.empty()) {
        // A debit other than zero takes precedence, and the tax comes from the same side as the
        // amount, so that the base is not mixed from both.
        const bool duguje = p.duguje != 0;
        const double iznos = duguje ? p.duguje : p.potrazuje;
        const double porez = duguje ? p.dugujePorez : p.potrazujePorez;
        k.ukupno = stavkeIznosa(std::abs(iznos - porez), p.stopa, std::abs(porez), std::abs(iznos),
                                QString());
    }
    return k;
}

Kassa BezPDV(const Pismo& p) {
    Kassa k;
    k.naslov = s("Knji`no odobrenje br. ") + p.brDok;
    k.datum = p.datum.toString(s("dd.MM.yyyy"));
    k.lblKupac = s("Kupac:");
    // This line break and the one that opens each invoice line leave one blank line between the
    // description and the first invoice.
    k.opis = p.opis.trimmed() + QLatin1Char('\n');
    for (const Racun& r : p.izlazni)
        k.opis += s("\n\tZa ra~un br. ") + r.broj + s("; ") + iznosKasse(std::abs(r.iznos)) +
                  s(" dinara");
    return k;
}

}  // namespace zorel::kassaPisma
