// "Izvoz listica u HTML" of the salary register: the shown salaries' pay slips written as HTML
// into the pay-slip folder, then each slip of this run mailed to the person whose JMBG names it.
// Only slip files (13 digits and ".html") are removed first; the command ends with the counts.
#include "core/Posta.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "masterdata/osobe/clsFizickaLica_BUS.h"
#include "payroll/clsStampa.h"
#include "payroll/obracuni/clsObracunPlata_BUS.h"
#include "payroll/plate/F_Plate_List.h"
#include "ui/report/OkvirStampe.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace zorel {
namespace {

using namespace modStandardneFunkcije;

const QString kNaslovListica = QStringLiteral("Listi}");
const QString kNaslovZarada = QStringLiteral("Zarade");

// Decides both which files may be deleted and whether a slip's name is valid, so a change here
// affects both. The pattern covers the whole name: 13 digits with ".HTML" match, 12 digits or a
// copy with a suffix do not.
bool jeListic(const QString& ime) {
    static const QRegularExpression re(QStringLiteral("^[0-9]{13}\\.html$"),
                                       QRegularExpression::CaseInsensitiveOption);
    return re.match(ime).hasMatch();
}

// The parts of a person needed for mailing, held by JMBG so that each slip finds its person
// without another pass through the list.
struct Osoba {
    QString email, prezime, ime;
};

}  // namespace

// Runs in fixed phases: prepare the folder, ask the two questions, write the slips row by row,
// mail the ones written, report. `upisani` carries the result of the writing to the mailing, and
// `neuspeli` gathers the failures of both.
void F_Plate_List::IzvozListicaUHTML() {
    radnja(
        "IzvozListicaUHTML",
        [this] {
            // Leaves before the folder is touched, so with an empty register the slips of an
            // earlier run stay where they are.
            if (tekuciRed() < 0 || brojRedova() == 0) return;
            const QString folder = clsStampa::FolderListica();
            if (!QDir().mkpath(folder)) {
                modOpsti::PrikaziPoruku(
                    2, 2, kNaslovListica,
                    QStringLiteral("Folder za listi}e ne mo`e da se napravi: ") + folder);
                return;
            }
            const QDir dir(folder);
            // The old slips must go before the export, because the loop below judges success by
            // whether the file exists; a leftover slip would count as written now and be mailed.
            for (const QString& f : dir.entryList(QDir::Files))
                if (jeListic(f)) QFile::remove(dir.filePath(f));

            PostaviRed(0);
            const bool poslodavac =
                modOpsti::PrikaziPoruku(
                    3, 3, kNaslovListica,
                    QStringLiteral("@elite li da se prika`u i doprinosi na teret poslodavca?")) ==
                modOpsti::IzlazDa;
            const bool automatski =
                modOpsti::PrikaziPoruku(
                    3, 3, kNaslovListica,
                    QStringLiteral("@elite li da se prenos izvr{i POTPUNO AUTOMATSKI?")) ==
                modOpsti::IzlazDa;

            QStringList upisani;  // the JMBGs of the slips written now, in order, each once
            QStringList neuspeli;
            bool prekinuto = false;
            clsStampa stampa;
            // Opens the batch that ZavrsiSkupListica closes after the loop. Cancelling uses break
            // and not return, so the batch is closed in that case too.
            stampa.PocniSkupListica(lngOpId);
            for (int r = 0; r < brojRedova(); ++r) {
                // The name, the JMBG and the salary id below are read from the current row, so the
                // row has to be set first.
                PostaviRed(r);
                const QString ime = okvirStampe::UYu(
                    DajTekstPolja(vrednost(QStringLiteral("Fl_Puno_Ime"))).trimmed());
                if (!automatski) {
                    const int odgovor = modOpsti::PrikaziPoruku(
                        5, 3, QStringLiteral("Izvoz listi}a."),
                        QStringLiteral("Radnik: ") + ime + QStringLiteral(" ?"));
                    // Three outcomes: cancel ends the loop but keeps the slips already written,
                    // "Da" exports this person, and any other answer skips only this person.
                    if (odgovor == modOpsti::IzlazOdustajem) {
                        prekinuto = true;
                        break;
                    }
                    if (odgovor != modOpsti::IzlazDa) continue;
                }
                const QString jmbg = DajTekstPolja(vrednost(QStringLiteral("Fl_Jmbg"))).trimmed();
                int pltId = tekuciId();
                // Set anew for each salary, so nothing the call may do to these variables reaches
                // the next row; `p` starts from the user's single answer each time.
                bool pregled = false, p = poslodavac, html = true;
                stampa.StampaListica(pltId, pregled, p, html);
                const QString ime13 = jmbg + QStringLiteral(".html");
                // The name is tested before the file: with a JMBG of 12 digits the slip is
                // reported as not exported and is not mailed, whatever file was written.
                if (jeListic(ime13) && QFile::exists(dir.filePath(ime13))) {
                    // Two salaries of one person share one file name, so they give one entry, one
                    // mail and one in the count of exported slips.
                    if (!upisani.contains(jmbg)) upisani << jmbg;
                } else {
                    neuspeli << QStringLiteral("Radnik ") + ime +
                                    QStringLiteral(": listi} nije izvezen");
                }
            }
            stampa.ZavrsiSkupListica();
            // After a cancel the register stays on the row where the user stopped.
            if (!prekinuto) Prvi();

            // The sending, also after "Odustajem": only the slips written above.
            int poslato = 0, bezAdrese = 0;
            if (!upisani.isEmpty()) {
                clsObracunPlata_BUS o;
                QString mesec;
                if (o.Vidi(lngOpId) && o.rsJedno.RecordCount() > 0) {
                    o.rsJedno.MoveFirst();
                    mesec = DajDatumPolja(o.rsJedno.value(QStringLiteral("Op_Mesec")))
                                .toString(QStringLiteral("dd.MM.yyyy"));
                }
                clsFizickaLica_BUS fl;
                // The first person with a given JMBG wins and blank ones are left out. If the list
                // cannot be read the table stays empty and no mail is sent.
                QHash<QString, Osoba> osobe;
                if (fl.Izlistaj()) {
                    RecordSet& l = fl.rsLista;
                    for (l.MoveFirst(); !l.Eof(); l.MoveNext()) {
                        const QString j =
                            DajTekstPolja(l.value(QStringLiteral("Fl_JMBG"))).trimmed();
                        if (j.isEmpty() || osobe.contains(j)) continue;
                        osobe.insert(
                            j, {DajTekstPolja(l.value(QStringLiteral("Fl_Email"))).trimmed(),
                                DajTekstPolja(l.value(QStringLiteral("FL_PREZIME"))).trimmed(),
                                DajTekstPolja(l.value(QStringLiteral("FL_IME"))).trimmed()});
                    }
                }
                const std::unique_ptr<posta::Posta> posta = posta::OtvoriPostu(sesija().strIniFile);
                for (const QString& jmbg : upisani) {
                    const auto it = osobe.constFind(jmbg);
                    // A JMBG without a person in the table is passed over and enters none of the
                    // counts below.
                    if (it == osobe.constEnd()) continue;
                    const QString ime = okvirStampe::UYu(it->prezime) + QLatin1Char(' ') +
                                        okvirStampe::UYu(it->ime);
                    if (it->email.isEmpty()) {
                        modOpsti::PrikaziPoruku(
                            2, 2, kNaslovZarada,
                            QStringLiteral("Radnik ") + ime + QStringLiteral(" nema e-mail!!!"));
                        ++bezAdrese;
                        continue;
                    }
                    posta::Poruka m;
                    m.primalac = it->email;
                    m.naslov = QStringLiteral("Zarada");
                    m.tekst = QStringLiteral("Vas obracun zarada za mesec ") + mesec;
                    m.imePriloga = jmbg + QStringLiteral(".html");
                    m.prilog = dir.filePath(m.imePriloga);
                    // An empty text means the mail was sent; anything else is the reason it was
                    // not. Without a mail object each slip that has an address is recorded as
                    // failed with the same fixed reason.
                    const QString uzrok =
                        posta ? posta->Posalji(m) : QStringLiteral("slanje po{te nije pode{eno");
                    if (uzrok.isEmpty())
                        ++poslato;
                    else
                        neuspeli << QStringLiteral("Radnik ") + ime + QStringLiteral(" (") +
                                        it->email + QStringLiteral("): ") + uzrok;
                }
            }
            // "Neuspelo" counts slips not exported together with mails not sent. A missing address
            // has its own count and does not turn the final message into the failure form.
            QString izvestaj = QStringLiteral(
                                   "Izvezeno listi}a: %1\nPoslato: %2\nBez e-mail "
                                   "adrese: %3\nNeuspelo: %4")
                                   .arg(upisani.size())
                                   .arg(poslato)
                                   .arg(bezAdrese)
                                   .arg(neuspeli.size());
            // The failure lines are appended after the arg calls, so a percent sign in a name or
            // an error text is not taken for a placeholder.
            for (const QString& n : neuspeli) izvestaj += QLatin1Char('\n') + n;
            modOpsti::PrikaziPoruku(neuspeli.isEmpty() ? 1 : 2, neuspeli.isEmpty() ? 1 : 2,
                                    kNaslovZarada, izvestaj);
        },
        PravoKomande::Stampa);
}

}  // namespace zorel
