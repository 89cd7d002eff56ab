Best regards,
$1stname
$mycall @ $bbs
