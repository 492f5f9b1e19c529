-- @verzija 1
-- Word templates, Word documents and Excel documents: one row and one file each.
CREATE TABLE Word_Tmpl (
    WT_Id @ID@,
    WT_Red_Br INTEGER,
    WT_NAZIV VARCHAR(50),
    WT_Fajl VARCHAR(255),
    WT_SISTEMSKI LOGICKI
);
CREATE TABLE Word_Dok (
    WD_Id @ID@,
    WT_Id INTEGER REFERENCES Word_Tmpl,
    Kor_Id INTEGER REFERENCES Korisnici,
    WD_Red_Br INTEGER,
    WD_Datum DATETIME,
    WD_NAZIV VARCHAR(50),
    WD_Fajl VARCHAR(255)
);
CREATE TABLE Excel_Dok (
    ED_Id @ID@,
    Kor_Id INTEGER REFERENCES Korisnici,
    ED_Red_Br INTEGER,
    ED_Datum DATETIME,
    ED_NAZIV VARCHAR(50),
    ED_FAJL VARCHAR(255)
);
