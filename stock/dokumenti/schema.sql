-- @verzija 1
-- Document types, shared by all firms: the code (Dok_Oznaka) addresses a type everywhere.
CREATE TABLE Dokument (
    Dok_Id @ID@,
    Dok_Sifra VARCHAR(2),
    Dok_Naziv VARCHAR(50),
    Dok_Opis VARCHAR(255),
    Dok_Oznaka VARCHAR(5) NOT NULL,
    Dok_ISO_Oznaka VARCHAR(50),
    Dok_Tabela VARCHAR(50),
    Dok_Sys LOGICKI DEFAULT 0 NOT NULL
);
CREATE UNIQUE INDEX UX_Dokument_Oznaka ON Dokument (Dok_Oznaka);
-- The settings of a type per firm; a firm without a row transfers the type's documents and
-- lines and numbers them over all stock locations.
CREATE TABLE Komitenti_Dokumenti (
    Kd_Id @ID@,
    Kom_Id INTEGER NOT NULL REFERENCES Komitenti,
    Dok_Id INTEGER NOT NULL REFERENCES Dokument,
    Kd_Iskljuciti_Prenos LOGICKI DEFAULT 0 NOT NULL,
    Kd_Iskljuciti_Prenos_Stavki LOGICKI DEFAULT 0 NOT NULL,
    Kd_Br_Dok_Po_Lageru LOGICKI DEFAULT 0 NOT NULL
);
CREATE UNIQUE INDEX UX_Komitenti_Dokumenti ON Komitenti_Dokumenti (Kom_Id, Dok_Id);
-- The booking elements a type contributes to the ledger.
CREATE TABLE Knjizni_Elementi (
    Ke_Id @ID@,
    Dok_Id INTEGER NOT NULL REFERENCES Dokument,
    Ke_Naziv VARCHAR(100) NOT NULL,
    Ke_Opis VARCHAR(255)
);
CREATE INDEX IX_Knjizni_Elementi_Dok ON Knjizni_Elementi (Dok_Id);
INSERT INTO Dokument (Dok_Id, Dok_Sifra, Dok_Naziv, Dok_Opis, Dok_Oznaka, Dok_ISO_Oznaka, Dok_Tabela, Dok_Sys) VALUES
    (1, '01', 'Pocetno stanje', 'Pocetno stanje', 'PS', '', NULL, -1),
    (2, '02', 'Prijemnica', 'Prijemnica robe', 'PRI', '', 'Zu_Pri', -1),
    (3, '03', 'Ulazni racun', 'Ulazni racun', 'UR', '', 'Zu_Rac', -1),
    (4, '04', 'Otpremnica', 'Otpremnica', 'OTP', '', 'Zi_Otp', -1),
    (5, '05', 'Izlazni racun', 'Izlazni racun', 'IR', '', 'Zi_Rac', -1),
    (6, '06', 'Trebovanje', 'Trebovanje za radni nalog', 'TREB', '', 'Zag_Treb', -1),
    (7, '07', 'Prenosnica', 'Prenos izmedju lagera', 'PREN', '', 'Zag_Pren', -1),
    (8, '08', 'Predajnica', 'Predaja iz proizvodnje', 'PRED', '', 'Zag_Pred', -1),
    (9, '09', 'Radni nalog', 'Radni nalog', 'RN', '', 'Zag_Nal', -1),
    (10, '10', 'Interno trebovanje', 'Interno trebovanje', 'INTR', '', 'Zint_Treb', -1),
    (11, '11', 'Interna otpremnica', 'Interna otpremnica', 'INOTP', '', 'Zint_Otp', -1),
    (12, '12', 'Rashod', 'Rashod', 'RASH', '', 'Zag_Rash', -1),
    (13, '13', 'Interna prijemnica', 'Interna prijemnica', 'INPRI', '', 'Zint_Pri', -1),
    (14, '14', 'Revers', 'Revers', 'REV', '', 'Zag_Rev', -1),
    (15, '15', 'Razduzenje', 'Razduzenje', 'RAZD', '', NULL, -1),
    (16, '16', 'Visak', 'Visak', 'VIS', '', 'Zag_Visak', -1),
    (17, '17', 'Manjak', 'Manjak', 'MANJ', '', 'Zag_Manjak', -1),
    (18, '18', 'Knjizno pismo', 'Knjizno pismo', 'PIS', '', 'Pisma', -1),
    (19, '19', 'Maloprodajni racun', 'Maloprodajni racun', 'MPR', '', 'Zim_Rac', -1),
    (20, '20', 'Nivelacija', 'Nivelacija', 'NIV', '', 'Zag_Niv', -1),
    (21, '21', 'Povratnica dobavljacu', 'Povratnica dobavljacu', 'ULPOV', '', NULL, -1),
    (22, '22', 'Ispravka', 'Ispravka vrednosti lagera', 'ISPR', '', 'Zag_Ispravka', -1),
    (23, '23', 'Povratnica kupca', 'Povratnica kupca', 'IPOV', '', NULL, -1),
    (24, '24', 'Porudzbina kupca', 'Porudzbina kupca', 'IPOR', '', NULL, -1),
    (25, '25', 'Zakljucni nalog', 'Zakljucni nalog', 'ZG', '', 'Zag_Kn', -1),
    (26, '26', 'Avansni izlazni racun', 'Avansni izlazni racun', 'AIR', '', 'Zia_Rac', -1),
    (27, '27', 'Avansni ulazni racun', 'Avansni ulazni racun', 'AUR', '', 'Zua_Rac', -1),
    (28, '28', 'Blagajna', 'Blagajnicki dokument', 'B', '', 'Zag_Blag', -1),
    (29, '29', 'Izvod', 'Izvod banke', 'I', '', 'Zag_Izv', -1),
    (30, '30', 'Kompenzacija', 'Kompenzacija', 'KOMP', '', 'Zag_Komp', -1),
    (31, '31', 'Kredit', 'Kredit zaposlenog', 'KRE', '', 'Krediti', -1),
    (32, '32', 'Obracun kursnih razlika', 'Obracun kursnih razlika', 'OKR', '', 'Zag_Obracuni_Kursnih_Razlika', -1),
    (33, '33', 'Obracun plata', 'Obracun plata', 'OP', '', 'Obracuni_Plata', -1),
    (34, '34', 'Pazar', 'Dnevni pazar', 'PAZ', '', 'Pazar', -1),
    (35, '35', 'Obracun PDV', 'Obracun PDV', 'PDV', '', 'Zag_Obr_PDV', -1),
    (36, '36', 'Zbirna prenosnica', 'Zbirna prenosnica', 'ZP', '', 'Zbirna_Prenosnica', -1);

-- @verzija 2
-- The booking elements of the document types that post to the ledger. A values procedure
-- names its rows by these Ke_Naziv; the posting schemes pick values by them.
INSERT INTO Knjizni_Elementi (Dok_Id, Ke_Naziv, Ke_Opis)
SELECT d.Dok_Id, e.column2, e.column3 FROM Dokument d JOIN (VALUES
    ('AIR', 'UKUPNO', 'Ukupan iznos avansa (kupac)'),
    ('AIR', 'OSNOVICA', 'Osnovica po poreskoj stopi'),
    ('AIR', 'PDV', 'PDV po poreskoj stopi'),
    ('AUR', 'UKUPNO', 'Ukupan iznos avansa (dobavljac)'),
    ('AUR', 'OSNOVICA', 'Osnovica po poreskoj stopi'),
    ('AUR', 'PDV', 'PDV po poreskoj stopi'),
    ('B', 'BLAGAJNA', 'Promet blagajne'),
    ('B', 'VREDNOST PROMENE', 'Vrednost promene po vrsti promene'),
    ('I', 'TEKUCI RACUN - DUGUJE', 'Tekuci racun - duguje'),
    ('I', 'TEKUCI RACUN - POTRAZUJE', 'Tekuci racun - potrazuje'),
    ('INOTP', 'ROBA - NABAVNA VREDNOST', 'Nabavna vrednost robe'),
    ('INOTP', 'ROBA - PRODAJNA VREDNOST', 'Prodajna vrednost robe'),
    ('INPRI', 'ROBA - NABAVNA VREDNOST', 'Nabavna vrednost robe'),
    ('INPRI', 'ROBA - PRODAJNA VREDNOST', 'Prodajna vrednost robe'),
    ('INTR', 'ROBA - NABAVNA VREDNOST', 'Nabavna vrednost robe'),
    ('IR', 'KUPAC', 'Ukupno za naplatu (kupac)'),
    ('IR', 'ROBA - PRODAJNA VREDNOST', 'Prodajna vrednost po poreskoj stopi'),
    ('IR', 'PDV', 'PDV po poreskoj stopi'),
    ('IR', 'ROBA - NABAVNA VREDNOST', 'Nabavna vrednost prodate robe'),
    ('KOMP', 'DUGUJE', 'Kompenzovano - duguje'),
    ('KOMP', 'POTRAZUJE', 'Kompenzovano - potrazuje'),
    ('KRE', 'IZNOS', 'Iznos kredita'),
    ('MANJ', 'ROBA - NABAVNA VREDNOST', 'Nabavna vrednost manjka'),
    ('MANJ', 'ROBA - PRODAJNA VREDNOST', 'Prodajna vrednost manjka'),
    ('MANJ', 'PDV', 'PDV na manjak'),
    ('NIV', 'VREDNOST NIVELACIJE', 'Vrednost nivelacije'),
    ('NIV', 'RAZLIKA U CENI', 'Razlika u ceni'),
    ('NIV', 'PDV', 'PDV u nivelaciji'),
    ('OKR', 'POZITIVNE KURSNE RAZLIKE', 'Pozitivne kursne razlike'),
    ('OKR', 'NEGATIVNE KURSNE RAZLIKE', 'Negativne kursne razlike'),
    ('OP', 'BRUTO', 'Bruto zarade'),
    ('OP', 'NETO', 'Neto zarade'),
    ('OP', 'POREZ', 'Porez na zarade'),
    ('OP', 'DOPRINOSI - ZAPOSLENI', 'Doprinosi na teret zaposlenog'),
    ('OP', 'DOPRINOSI - POSLODAVAC', 'Doprinosi na teret poslodavca'),
    ('OTP', 'ROBA - NABAVNA VREDNOST', 'Nabavna vrednost robe'),
    ('OTP', 'ROBA - PRODAJNA VREDNOST', 'Prodajna vrednost robe'),
    ('PAZ', 'PAZAR', 'Ukupan pazar'),
    ('PAZ', 'ROBA - PRODAJNA VREDNOST', 'Prodajna vrednost bez PDV'),
    ('PAZ', 'PDV', 'PDV po poreskoj stopi'),
    ('PDV', 'PDV - PRETHODNI POREZ', 'Prethodni porez'),
    ('PDV', 'PDV - OBRACUNATI POREZ', 'Obracunati porez'),
    ('PDV', 'PDV - RAZLIKA', 'Razlika za uplatu ili povracaj'),
    ('PIS', 'IZNOS', 'Iznos knjiznog pisma'),
    ('PIS', 'OSNOVICA', 'Osnovica po poreskoj stopi'),
    ('PIS', 'PDV', 'PDV po poreskoj stopi'),
    ('PRED', 'ROBA - NABAVNA VREDNOST', 'Vrednost predatih proizvoda'),
    ('PRED', 'ROBA - PRODAJNA VREDNOST', 'Prodajna vrednost predatih proizvoda'),
    ('PREN', 'ROBA - NABAVNA VREDNOST', 'Nabavna vrednost prenete robe'),
    ('PREN', 'ROBA - PRODAJNA VREDNOST', 'Prodajna vrednost prenete robe'),
    ('PREN', 'RAZLIKA U CENI', 'Razlika u ceni'),
    ('PRI', 'DOBAVLJAC', 'Obaveza prema dobavljacu'),
    ('PRI', 'ROBA - NABAVNA VREDNOST', 'Nabavna vrednost robe'),
    ('PRI', 'ROBA - PRODAJNA VREDNOST', 'Prodajna vrednost robe'),
    ('PRI', 'RAZLIKA U CENI', 'Razlika u ceni'),
    ('PRI', 'PDV', 'PDV po poreskoj stopi'),
    ('RASH', 'ROBA - NABAVNA VREDNOST', 'Nabavna vrednost rashodovane robe'),
    ('RASH', 'PDV', 'PDV na rashod'),
    ('REV', 'ROBA - NABAVNA VREDNOST', 'Nabavna vrednost robe na reversu'),
    ('RN', 'MATERIJAL', 'Utroseni materijal'),
    ('RN', 'USLUGE', 'Usluge na radnom nalogu'),
    ('TREB', 'ROBA - NABAVNA VREDNOST', 'Nabavna vrednost utrosenog materijala po tipu robe'),
    ('UR', 'DOBAVLJAC', 'Obaveza prema dobavljacu'),
    ('UR', 'VREDNOST - TROSAK', 'Vrednost po vrsti troska'),
    ('UR', 'OSNOVICA', 'Osnovica po poreskoj stopi'),
    ('UR', 'PDV', 'PDV po poreskoj stopi'),
    ('VIS', 'ROBA - NABAVNA VREDNOST', 'Nabavna vrednost viska'),
    ('VIS', 'ROBA - PRODAJNA VREDNOST', 'Prodajna vrednost viska'),
    ('ZP', 'ROBA - NABAVNA VREDNOST', 'Nabavna vrednost prenete robe'),
    ('ZP', 'ROBA - PRODAJNA VREDNOST', 'Prodajna vrednost prenete robe')
) AS e ON d.Dok_Oznaka = e.column1;

-- @verzija 3
-- The stocktaking: serial numbers know it by its code.
INSERT INTO Dokument (Dok_Sifra, Dok_Naziv, Dok_Opis, Dok_Oznaka, Dok_ISO_Oznaka, Dok_Tabela, Dok_Sys)
VALUES ('37', 'Popis', 'Popis', 'POP', '', NULL, -1);

-- @verzija 4
-- The value correction a goods receipt makes for a line going back at a price other than the
-- average: its counter side in the receipt's voucher.
-- An issue, internal requisition or loan from a location at selling prices books the selling
-- value its stock loses and the margin.
INSERT INTO Knjizni_Elementi (Dok_Id, Ke_Naziv, Ke_Opis)
SELECT d.Dok_Id, e.column2, e.column3 FROM Dokument d JOIN (VALUES
    ('PRI', 'ISPRAVKA VREDNOSTI', 'Ispravka vrednosti vracene robe'),
    ('TREB', 'ROBA - PRODAJNA VREDNOST', 'Prodajna vrednost utrosenog materijala'),
    ('TREB', 'RAZLIKA U CENI', 'Razlika u ceni'),
    ('INTR', 'ROBA - PRODAJNA VREDNOST', 'Prodajna vrednost robe'),
    ('INTR', 'RAZLIKA U CENI', 'Razlika u ceni'),
    ('REV', 'ROBA - PRODAJNA VREDNOST', 'Prodajna vrednost robe na reversu'),
    ('REV', 'RAZLIKA U CENI', 'Razlika u ceni')
) AS e ON d.Dok_Oznaka = e.column1;

-- @verzija 5
-- The value correction an incoming invoice or a transfer makes for goods going back at a price
-- other than the average: the goods row it moves and its counter side in their vouchers.
INSERT INTO Knjizni_Elementi (Dok_Id, Ke_Naziv, Ke_Opis)
SELECT d.Dok_Id, e.column2, e.column3 FROM Dokument d JOIN (VALUES
    ('UR', 'ROBA - NABAVNA VREDNOST', 'Ispravka nabavne vrednosti vracene robe'),
    ('UR', 'ISPRAVKA VREDNOSTI', 'Ispravka vrednosti vracene robe'),
    ('PREN', 'ISPRAVKA VREDNOSTI', 'Ispravka vrednosti vracene robe'),
    ('ZP', 'ISPRAVKA VREDNOSTI', 'Ispravka vrednosti vracene robe')
) AS e ON d.Dok_Oznaka = e.column1;
