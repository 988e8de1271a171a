#!/usr/bin/env python3
# Usage: scripts/long-values-fixture.py tests/fixtures/itr1-2011.xml tests/fixtures/itr1-2011-long.xml
"""Derive a long-values fixture from a test return: long names and addresses,
15-digit amounts (12 digits in the tax tables, so that five rows add up to 15),
negative incomes, and each table's first row repeated."""
import re, sys
src, dst = sys.argv[1], sys.argv[2]
s = open(src).read()
long_text = {
 'FirstName': 'SRIVATSAVAYI VENKATA SATYANARAYANA MURTHY LAKSHMI NARASIMHA',
 'MiddleName': 'KRISHNAMACHARYULU VENKATESWARA',
 'SurNameOrOrgName': 'PARTHASARATHY VENKATARAMANA IYENGAR SUBRAMANIAN RAMAKRISHNAN',
 'ResidenceNo': 'FLAT NO 1204 TOWER B WING C SECOND PHASE SEAVIEW HEIGHTS',
 'ResidenceName': 'SRI LAKSHMI VENKATESWARA NILAYAM APARTMENTS OPPOSITE GOVERNMENT HOSPITAL',
 'RoadOrStreet': 'DOCTOR SARVEPALLI RADHAKRISHNAN MARG NEAR ABERDEEN BAZAAR CLOCK TOWER ROAD',
 'LocalityOrArea': 'JUNGLIGHAT PHOENIX BAY MIDDLE POINT DELANIPUR HADDO CHATHAM GARACHARAMA',
 'CityOrTownOrDistrict': 'SOUTH ANDAMAN DISTRICT PORT BLAIR MUNICIPAL COUNCIL AREA HEADQUARTERS',
 'EmailAddress': 'srivatsavayi.venkata.satyanarayana.murthy.lakshmi@portblair-andaman.example.in',
 'EmployerOrDeductorOrCollecterName': 'ANDAMAN AND NICOBAR ISLANDS INTEGRATED DEVELOPMENT CORPORATION LIMITED PORT',
 'AddrDetail': 'SECOND FLOOR VAN SADAN BUILDING HADDO ROAD OPPOSITE TO THE HARBOUR JETTY GATE',
 'NameOfBank': 'STATE BANK OF INDIA ANDAMAN AND NICOBAR ISLANDS REGIONAL BUSINESS OFFICE',
 'BankName': 'STATE BANK OF INDIA ANDAMAN AND NICOBAR ISLANDS REGIONAL BUSINESS OFFICE',
 'NameOfBranch': 'ABERDEEN BAZAR PORT BLAIR MAIN BRANCH NEAR CLOCK TOWER SOUTH ANDAMAN',
 'AssesseeVerName': 'SRIVATSAVAYI VENKATA SATYANARAYANA MURTHY LAKSHMI NARASIMHA RAMACHANDRA',
 'FatherName': 'PARTHASARATHY VENKATARAMANA IYENGAR SUBRAMANIAN RAMAKRISHNAN KANNAN',
 'Place': 'SOUTH ANDAMAN DISTRICT PORT BLAIR MUNICIPAL COUNCIL AREA HEADQUARTERS',
 'DesigOfficerWardorCircle': 'DEPUTY COMMISSIONER OF INCOME TAX CIRCLE 1 PORT BLAIR ANDAMAN',
 'NameOfBusiness': 'ANDAMAN SEAFOOD EXPORTS AND COLD STORAGE PROPRIETARY CONCERN OF PORT BLAIR',
}
not_amounts = {'AssessmentYear','BSRCode','BankAccountNumber','DOB','Date','DateDep','DatePayCred',
 'MICRCode','PhoneNo','MobileNo','PinCode','ReceiptNo','ReturnFileSec','STDcode','SrlNoOfChaln',
 'StateCode','UTN','XMLCreationDate','Code','Code003','OrigRetFiledDate','ResidenceNo','FormVer',
 'SchemaVer','TAN','PAN','AssesseePAN'}
table_amounts = {'Amt','AmtPaid','ClaimOutOfTotTDSOnAmtPaid','TotTDSOnAmtPaid','TotalTDSSal',
 'IncChrgSal','DeductUnderChapVIA','TaxPayIncluSurchEdnCes','TaxPayRefund','AmtTCSClaimedThisYear',
 'TCS','TotalTCS','AmtDebited','TotTCS'}
negative = {'TotalIncomeOfHP','IncomeOthSrc','IncomeFromOS','GrossTotIncome','TotalIncome'}
def text(m):
    tag, value = m.group(1), m.group(2)
    if tag in long_text: return f'<ITRForm:{tag}>{long_text[tag]}</ITRForm:{tag}>'
    if re.fullmatch(r'-?\d+', value) and tag not in not_amounts:
        if tag in table_amounts: v = '987654321098'
        elif tag in negative: v = '-98765432109876'
        else: v = '123456789012345'
        return f'<ITRForm:{tag}>{v}</ITRForm:{tag}>'
    if tag == 'StateCode': return f'<ITRForm:{tag}>01</ITRForm:{tag}>'
    return m.group(0)
s = re.sub(r'<ITRForm:([A-Za-z0-9]+)>([^<]*)</ITRForm:\1>', text, s)
# repeat each table row so the tables run over sheets
for row in ['TDSonSalary','TDSonOthThanSal','TaxPayment','TCS']:
    s = re.sub(r'(\n\s*<ITRForm:%s>.*?</ITRForm:%s>)' % (row, row),
               lambda m: m.group(1) * 5, s, count=1, flags=re.S)
open(dst, 'w').write(s)
