-- @verzija 1
-- Currencies and their daily rates (shared by all firms), the firms' exchange-difference
-- calculations and the interest rates.
-- @tabela Valute
-- One row per currency and day: s_Kurs_Ubaci inserts the missing rows with the rates Null.
CREATE TABLE Kursna_Lista (
    Kurs_Id @ID@,
    Val_Id INTEGER NOT NULL REFERENCES Valute,
    Kurs_Datum DATETIME NOT NULL,
    Kurs_Donji DOUBLE PRECISION,
    Kurs_Srednji DOUBLE PRECISION,
    Kurs_Gornji DOUBLE PRECISION
);
CREATE UNIQUE INDEX Kursna_Lista_Dan ON Kursna_Lista (Val_Id, Kurs_Datum);
CREATE INDEX Kursna_Lista_Datum ON Kursna_Lista (Kurs_Datum);
CREATE TABLE Zag_Obracuni_Kursnih_Razlika (
    Zokr_Id @ID@,
    Kom_Id INTEGER NOT NULL REFERENCES Komitenti,
    Val_Id INTEGER REFERENCES Valute,
    Zokr_Red_Br INTEGER,
    Zokr_Br_Dok VARCHAR(8),
    Zokr_Datum DATETIME,
    Zokr_Kurs DOUBLE PRECISION,
    Zokr_Napomena VARCHAR(150),
    Zokr_Proknjizeno_Fin LOGICKI DEFAULT 0
);
CREATE INDEX Zag_Obracuni_Kursnih_Razlika_Kom ON Zag_Obracuni_Kursnih_Razlika (Kom_Id, Zokr_Datum);
CREATE TABLE Stv_Obracuni_Kursnih_Razlika (
    Sokr_Id @ID@,
    Zokr_Id INTEGER NOT NULL REFERENCES Zag_Obracuni_Kursnih_Razlika,
    Pl_Id INTEGER REFERENCES Pravna_Lica,
    Zur_Id INTEGER,
    Zir_Id INTEGER,
    Sokr_Duguje DOUBLE PRECISION,
    Sokr_Potrazuje DOUBLE PRECISION
);
CREATE INDEX Stv_Obracuni_Kursnih_Razlika_Zag ON Stv_Obracuni_Kursnih_Razlika (Zokr_Id);
CREATE INDEX Stv_Obracuni_Kursnih_Razlika_Zur ON Stv_Obracuni_Kursnih_Razlika (Zur_Id);
CREATE INDEX Stv_Obracuni_Kursnih_Razlika_Zir ON Stv_Obracuni_Kursnih_Razlika (Zir_Id);
-- @tabela Kamatne_Stope
-- The domestic currency (found by its mark "din") and the euro, whose rate the bank
-- statements and printouts read.
INSERT INTO Valute (Val_Sifra, Val_Naziv, Val_Oznaka) VALUES ('941', 'Dinar', 'din');
INSERT INTO Valute (Val_Sifra, Val_Naziv, Val_Oznaka) VALUES ('978', 'Evro', 'EUR');
