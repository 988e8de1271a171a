#!/usr/bin/env python3
# Usage: scripts/long-values-fixture.py tests/fixtures/itr1-2011.xml tests/fixtures/itr1-2011-long.xml
"""Derive a long-values fixture from a test return: long names and addresses,
15-digit amounts (12 digits in the tables with a total under them, so that five
rows add up to 15), negative incomes, and each table's first row repeated."""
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
 'NameOfEmployer': 'ANDAMAN AND NICOBAR ISLANDS INTEGRATED DEVELOPMENT CORPORATION LIMITED PORT',
 'NameofTenant': 'SRI LAKSHMI VENKATESWARA MARINE PRODUCTS AND COLD STORAGE PRIVATE LIMITED',
 'SpecifiedPersonName': 'SRIVATSAVAYI VENKATA LAKSHMI NARASIMHA PARTHASARATHY IYENGAR SUBRAMANIAN',
 'ReltnShip': 'MINOR DAUGHTER OF THE ASSESSEE BORN OF THE FIRST MARRIAGE, LIVING WITH HIM',
 'NatureOfInc': 'INTEREST ON FIXED DEPOSITS MADE OUT OF FUNDS GIFTED BY THE ASSESSEE IN 2004',
 'FirmName': 'ANDAMAN SEAFOOD EXPORTS AND COLD STORAGE PARTNERSHIP FIRM OF PORT BLAIR AND',
 'RepName': 'PARTHASARATHY VENKATARAMANA IYENGAR SUBRAMANIAN RAMAKRISHNAN KANNAN SRINIVA',
 'RepAddress': 'FLAT NO 1204 TOWER B SEAVIEW HEIGHTS HADDO ROAD PORT BLAIR SOUTH ANDAMAN 74',
 'AuditorName': 'PARTHASARATHY VENKATARAMANA IYENGAR SUBRAMANIAN RAMAKRISHNAN KANNAN SRINIVA',
 'AudFrmName': 'VENKATARAMANA IYENGAR SUBRAMANIAN AND ASSOCIATES CHARTERED ACCOUNTANTS PORT',
 'DoneeName': 'ANDAMAN AND NICOBAR ISLANDS LIEUTENANT GOVERNORS RELIEF FUND FOR CYCLONE VI',
 'DoneeWithPanName': 'SRI LAKSHMI VENKATESWARA TEMPLE TRUST AND CHARITABLE DISPENSARY PORT BLAIR',
 'ItemName': 'FROZEN TIGER PRAWNS AND LOBSTERS PACKED IN FIVE KILOGRAM CARTONS FOR EXPORT',
 # firms, associations and companies
 'PartnerOrMemberName': 'SRIVATSAVAYI VENKATA SATYANARAYANA MURTHY LAKSHMI NARASIMHA RAMACHANDRA R',
 'TradeNameOrDescription': 'ANDAMAN SEAFOOD EXPORTS PROCESSING PACKING AND COLD STORAGE OF FROZEN FISH',
 'Capacity': 'MANAGING PARTNER AND PRINCIPAL OFFICER AUTHORISED BY THE DEED OF PARTNERSHIP',
}
not_amounts = {'AssessmentYear','BSRCode','BankAccountNumber','DOB','Date','DateDep','DatePayCred',
 'MICRCode','PhoneNo','MobileNo','PinCode','ReceiptNo','ReturnFileSec','STDcode','SrlNoOfChaln',
 'StateCode','UTN','XMLCreationDate','Code','Code003','OrigRetFiledDate','ResidenceNo','FormVer',
 'SchemaVer','TAN','PAN','AssesseePAN','SecCode','SplRatePercent','ProfitSharePercent',
 'AuditorMemNo','AuditDate','DatePayDeb','DateOfFiling','PercentYld',
 # firms, associations and companies: shares, codes and head counts
 'SharePercentage','StatusOrCompanyType','IncomeTaxSec','FBTSec','RangeCode','AONo',
 'NoOfIndianEmps','NoOfOutsideIndiaEmps','TotNoOfEmps'}
# the company return: key persons, shareholders, holding and subsidiary companies
long_text.update({
 'PersonName': 'SRIVATSAVAYI VENKATA SATYANARAYANA MURTHY LAKSHMI NARASIMHA RAMACHANDRA R',
 'Designation': 'ADDITIONAL WHOLE TIME DIRECTOR AND CHIEF FINANCIAL OFFICER OF THE COMPANY',
 'ShareHolderInfoName': 'ANDAMAN AND NICOBAR ISLANDS INTEGRATED DEVELOPMENT CORPORATION LIMITED PORT',
 'CompName': 'ANDAMAN SEAFOOD EXPORTS AND COLD STORAGE HOLDINGS PRIVATE LIMITED PORT BLA',
 'OrgOldName': 'ANDAMAN SEAFOOD EXPORTS AND COLD STORAGE PRIVATE LIMITED OF PORT BLAIR AND',
})
not_amounts |= {'NatOfCompFlg', 'StatusOrCompanyType', 'IncomeTaxSec', 'FBTSec', 'RangeCode', 'AONo',
 'UnitOfMeasure', 'PercentageOfShare', 'RateDividPrevYr', 'PercentYld', 'ValRawMaterial', 'ValFinishedGoods'}
table_amounts = {'Amt','AmtPaid','ClaimOutOfTotTDSOnAmtPaid','TotTDSOnAmtPaid','TotalTDSSal',
 'IncChrgSal','DeductUnderChapVIA','TaxPayIncluSurchEdnCes','TaxPayRefund','AmtTCSClaimedThisYear',
 'TCS','TotalTCS','AmtDebited','TotTCS'}
negative = {'TotalIncomeOfHP','IncomeOthSrc','IncomeFromOS','GrossTotIncome','TotalIncome'}
# rows of the tables whose amounts add up to a total under the table: every
# amount of such a row is a table amount
totalled_rows = ['SplCodeRateTax', 'PartnerFirmDetails', 'PartnerFirmIncomes']
def text(m, in_totalled_row=False):
    tag, value = m.group(1), m.group(2)
    if tag in long_text: return f'<ITRForm:{tag}>{long_text[tag]}</ITRForm:{tag}>'
    if re.fullmatch(r'-?\d+', value) and tag not in not_amounts:
        if tag in table_amounts or in_totalled_row: v = '987654321098'
        elif tag in negative: v = '-98765432109876'
        else: v = '123456789012345'
        return f'<ITRForm:{tag}>{v}</ITRForm:{tag}>'
    if tag == 'StateCode': return f'<ITRForm:{tag}>01</ITRForm:{tag}>'
    return m.group(0)
element = r'<ITRForm:([A-Za-z0-9]+)>([^<]*)</ITRForm:\1>'
pieces = re.split(r'(<ITRForm:(?:%s)>.*?</ITRForm:(?:%s)>)' % ('|'.join(totalled_rows), '|'.join(totalled_rows)),
                  s, flags=re.S)
s = ''.join(re.sub(element, lambda m: text(m, i % 2 == 1), piece) for i, piece in enumerate(pieces))
# repeat each table row so the tables run over sheets; a row holds elements,
# which tells the collectors' rows from the amount of tax collected
for row in ['TDSonSalary','TDSonOthThanSal','TaxPayment','TCS','SpecifiedPerson', 'TCSDetails',
            'PartnerOrMemberInfo'] + totalled_rows:
    s = re.sub(r'(\n\s*<ITRForm:%s>\s*<.*?</ITRForm:%s>)' % (row, row),
               lambda m: m.group(1) * 5, s, count=1, flags=re.S)
# the company's key persons and shareholders, likewise
for row in ['KeyPersons', 'ShareHolderInfo']:
    s = re.sub(r'(\n\s*<ITRForm:%s>\s*<.*?</ITRForm:%s>)' % (row, row),
               lambda m: m.group(1) * 5, s, count=1, flags=re.S)
open(dst, 'w').write(s)
