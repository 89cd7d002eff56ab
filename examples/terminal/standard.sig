73 de $MYCALL ($1STNAME $2NDNAME)
QTH: $QTH  Locator: $QRA  WAB: $WAB
Home mailbox: $BBS
Written $DD $MMM $YYYY at $HH:$NN $TZ with $VERSION
