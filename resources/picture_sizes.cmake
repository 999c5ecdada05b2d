# The pictures the windows show: for each, its name in the program (the Artwork enumerator), its
# file stem under art/ and the size it is shown at in device-independent pixels. Adding a picture
# takes its SVG under art/ and one line here. The build pre-renders each at pixel ratios 1 and 2,
# and generates from this list the Artwork enum and the table of stems and sizes
# (picture_sizes.hpp.in).
set(VARNOTEL_FLAG_SIZE 32x20)
set(VARNOTEL_ART
  ProgramIcon program_icon 32x32                 # a euro sign drawn several times over in four colours
  ProgramIconSmall program_icon_small 16x16      # the same on the pixel grid, for 16 x 16 px
  EuroFlag eu_flag 27x19                         # the European Union flag of row 0
  EuroSign euro_sign 16x21                       # a black euro sign on cream, row 0's name column
  EuroSignDialog euro_sign_dialog 16x21          # the same on the dialog's light yellow
  Copy copy 16x16                                # two overlapping pages
  Paste paste 16x16                              # a clipboard with a page
  Print print 16x16                              # a printer
  Quit quit 16x16                                # a red cross
  Calculator calculator 16x16                    # a pocket calculator
  MessageInformation message_information 32x32   # a white "i" on a blue disc
  MessageWarning message_warning 32x32           # a black "!" in a yellow triangle
  MessageQuestion message_question 32x32         # a white "?" on a blue disc
  MakerLogo maker_logo 145x50)                   # a row of red and yellow diamonds
# The pictures the main window shows at every start, stored uncompressed so that it reads them in
# place; the others, like the flags, are stored compressed and unpacked when first shown.
set(VARNOTEL_START_ART program_icon program_icon_small eu_flag euro_sign copy paste print quit calculator)
# The window icon's sides, at ratio 1 only (larger icons for menus and launchers are the
# installed SVG's job): program_icon_small up to the limit, program_icon above it.
set(VARNOTEL_WINDOW_ICON_SIDES 16 24 32 48 64)
set(VARNOTEL_SMALL_ICON_LIMIT 16)
