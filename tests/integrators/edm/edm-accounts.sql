-- Company 2 (Ege Tekstil) sends all three kinds through EDM: its e-invoice account of the demo data, an
-- e-archive account and an e-despatch account that sends to draft. The addresses are set by the tests. Accounts
-- of other integrators send nothing here.
UPDATE EINVENTEGRATOR SET AUTOSEND = 0, AUTOSENDERECEIPT = 0 WHERE ENTEGRATORCODE NOT LIKE 'EDM%';
INSERT INTO EINVENTEGRATOR (UNIID, COMPANYID, ENTEGRATORCODE, PROVIDERID, DESCRIPTION, ISDEFAULT, CORPORATECODE,
    COMPANYNAME, TCVKN, ETIKET, USERNAME, PASSWORD, WSURL, EFATURAREGISTERDATE, EARSIVREGISTERDATE, AUTOSEND,
    AUTOSENDERECEIPT, AUTOSENDDATE, SENDINGTIME)
VALUES (41, 2, 'EDM_eArsiv', 2, 'EDM e-Arşiv hesabı', 1, 'EGE01', 'Ege Tekstil Sanayi Limited Şirketi',
    '3250098761', 'urn:mail:defaultgb@egetekstil.com.tr', 'egetekstil.arsiv', 'arşiv-parola&<1>', '',
    '2023-07-01 00:00:00', '2023-07-01 00:00:00', 1, 1, NULL, 3);
INSERT INTO EINVENTEGRATOR (UNIID, COMPANYID, ENTEGRATORCODE, PROVIDERID, DESCRIPTION, ISDEFAULT, CORPORATECODE,
    COMPANYNAME, TCVKN, ETIKET, USERNAME, PASSWORD, WSURL, DESPATCH_WSURL, EFATURAREGISTERDATE,
    EIRSALIYEREGISTERDATE, DOCSENDTODRAFT, AUTOSEND, AUTOSENDERECEIPT, AUTOSENDDATE, SENDINGTIME)
VALUES (42, 2, 'EDM_eIrsaliye', 2, 'EDM e-İrsaliye hesabı', 1, 'EGE01', 'Ege Tekstil Sanayi Limited Şirketi',
    '3250098761', 'urn:mail:defaultgb@egetekstil.com.tr', 'egetekstil.irsaliye', 'irsaliye-parola', '', '',
    '2023-07-01 00:00:00', '2023-07-01 00:00:00', 1, 1, 0, NULL, 3);
